// Bakes the rolling frames of every face in assets/world/ball-faces.xml.
#include "baker/balls/RollingBall.h"
#include "baker/core/Sheets.h"
#include "baker/core/Steps.h"
#include "baker/pictures/Catalogue.h"
#include "engine/core/Log.h"

namespace orvell::baker {
namespace {

// Numbers the frames of all faces in one row, so that they can be drawn in parallel: with 56
// frames to a turn, index 57 is frame 1 of the second face. The vector has its full size
// beforehand, and each call fills only its own element.
void bakeBalls(Job& job) {
    const std::vector<Frame> faces = renderAll(readCatalogue(job, "world/ball-faces.xml"));
    std::vector<Frame> frames(faces.size() * kRollingFrames);
    parallelFor(frames.size(), [&](std::size_t i) {
        const Frame& face = faces[i / kRollingFrames];
        const int frame = static_cast<int>(i % kRollingFrames);
        frames[i] = {formatText("%s_%02d.webp", face.name.c_str(), frame),
                     drawRollingBall(face.bitmap, frame)};
    });
    contributeFrames(job, kPictureFolder / "ball", frames);
}

const Step kBalls("balls", "draws the rolling frames of the balls", bakeBalls);

}  // namespace
}  // namespace orvell::baker
