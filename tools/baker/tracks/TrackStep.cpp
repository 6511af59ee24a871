// Bakes the track table, the track pictures and the crossing pictures (docs/stages.md).
#include "baker/core/Image.h"
#include "baker/core/Sheets.h"
#include "baker/core/Steps.h"
#include "baker/tracks/Refusals.h"
#include "baker/tracks/TrackPictures.h"
#include "engine/core/Log.h"
#include "gameplay/tables/TableWriter.h"

namespace orvell::baker {
namespace {

constexpr int kTrackQuality = 92;

void bakeTracks(Job& job) {
    const std::vector<TrackSet> sets = readTrackSets(job);
    // Comes before the first drawing and the first write, so the sets are checked while the output
    // is still untouched.
    requireFitToPlay(sets);

    std::vector<PathData> records;
    std::vector<Frame> covers;
    for (const TrackSet& set : sets) {
        // Record i belongs to set i. The picture loop below relies on this order when it pairs
        // records[i] with sets[i].
        records.push_back(set.toPathData());
        for (const Cover& cover : set.covers) {
            covers.push_back(
                {formatText("cross/cross_%d.webp", cover.crossing.m_image), drawCover(set, cover)});
        }
    }
    const std::vector<std::uint8_t> table = writePathTable(records);
    // The table is binary. Building the string from a range keeps zero bytes, at which a C string
    // would end.
    job.write("raw/path_all.dat", std::string(table.begin(), table.end()));
    contributeFrames(job, kPictureFolder / "cross", covers);

    // Needs the finished records, which the calls only read. A record whose m_image is 3 names its
    // picture path/path_3.webp.
    parallelFor(sets.size(), [&](std::size_t i) {
        const Path name = formatText("path/path_%d.webp", records[i].m_image);
        job.write(kPictureFolder / name, encodeImage(drawTracks(sets[i]), name, kTrackQuality));
    });
}

const Step kTracks("tracks", "checks and draws the tracks, and writes their table", bakeTracks);

}  // namespace
}  // namespace orvell::baker
