// Sheets, pictures, fonts and skeletons: whatever loads is also shown.
#include "engine/io/Files.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/PictureCodec.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/BitmapLabel.h"
#include "fuzz/Target.h"

namespace orvell::fuzz {
namespace {

// Divides an input into its atlas and its skeleton; seeds() and run() must agree on it.
constexpr std::string_view kSeparator = "SKELETON";

std::string packaged(const std::string& name) {
    // value() throws when the resource is missing, so a seed is never silently empty.
    return files::readResource(name).value();
}

/// An empty stage in place of the menu.
class ArtTarget : public Target {
protected:
    // The members below are built before this body runs, so the scene is ready to be shown; the
    // step lets the director take it up.
    ArtTarget() {
        director().runScene(m_scene);
        game().step();
    }

    Texture* texture() const { return m_texture; }
    void show(Node* node) { m_scene->addChild(node); }
    // Ends a run: draws if a reader produced a node, then empties the stage so that no node
    // carries over to the next input.
    void drawAndClear() {
        if (!m_scene->children().empty()) director().draw();
        m_scene->removeAllChildren();
        game().step();
    }

private:
    const RefPtr<Scene> m_scene = makeInitialized<Scene>();
    // An input describes regions or glyphs but brings no picture for them, so sheets, fonts and
    // skeletons all use this one.
    const RefPtr<Texture> m_texture = Texture::create(Bitmap::blank(1024, 1024));
};

/// The readers tell their files apart by content, so each is given every input.
class SheetsTarget : public ArtTarget {
public:
    std::vector<std::string> seeds() override {
        const Bitmap tile = Bitmap::blank(5, 3);
        return {packaged("logo.plist"),        packaged("cross.plist"),
                packaged("fonts/num1.fnt"),    encodePng(tile),
                packaged("country/fr.webp"),   packaged("gdpr/loading.webp"),
                encodeTextureArchive(tile, {})};
    }

    void run(std::string_view input) override {
        if (std::optional<Bitmap> bitmap = decodePicture(input)) {
            show(Sprite::createWithTexture(Texture::create(std::move(*bitmap), PixelFormat::Rgba4444)));
        }
        if (const std::optional<FrameList> list = FrameList::parse(input)) showSheet(input, *list);
        if (std::optional<FontMetrics> metrics = FontMetrics::parse(input)) {
            const auto font = std::make_shared<BitmapFont>(BitmapFont{std::move(*metrics), texture()});
            // The text also covers a line break, a space and signs, which a font of digits may
            // lack.
            show(makeAutoreleased<BitmapLabel>(font, "1,234\n+567 890", TextAlign::Center));
        }
        drawAndClear();
    }

private:
    void showSheet(std::string_view bytes, const FrameList& list) {
        SpriteFrameCache cache;
        // addSheet() is given a file, so the bytes are written to the overlay first. The sprites
        // outlive this local cache and must hold on to their frames themselves.
        if (!cache.addSheet(overlay().write("sheet.plist", bytes), texture())) return;
        for (const auto& [name, rect] : list.frames) {
            if (SpriteFrame* frame = cache.find(name)) show(Sprite::createWithSpriteFrame(frame));
        }
    }
};

/// An atlas and a skeleton.
class SkeletonsTarget : public ArtTarget {
public:
    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds;
        for (const std::string name : {"reward", "tutorial", "ui_ef", "game_effect"}) {
            const auto compact = [&](const char* extension) {
                // Parsing and writing again drops the whitespace, which keeps seeds short.
                return json::writeCompact(json::parse(packaged("spine/" + name + extension)).value());
            };
            seeds.push_back(compact(".atlas") + std::string(kSeparator) + compact(".json"));
        }
        return seeds;
    }

    void run(std::string_view input) override {
        // takePiece() cuts the atlas off the front and leaves the skeleton in input, so this has
        // to come before Rig::parse().
        const std::optional<AtlasLayout> atlas = AtlasLayout::parse(takePiece(input, kSeparator));
        std::string problem;
        std::optional<Rig> rig = atlas ? Rig::parse(input, *atlas, problem) : std::nullopt;
        if (!rig) return;

        auto* data = makeAutoreleased<SkeletonData>(std::move(*rig), texture(), 1.0f);
        // Seeded from the skeleton text, so the same input repeats the same skins, choices and
        // step counts.
        monkey::Dice dice(std::hash<std::string_view>()(input));
        const auto& skins = data->rig().skins;
        for (const auto& [name, clip] : data->rig().clips) {
            SkeletonAnimation* node = SkeletonAnimation::create(data);
            show(node);
            if (!skins.empty()) node->setSkin(std::next(skins.begin(), dice.below(skins.size()))->first);
            node->setAnimation(name, dice.oneIn(2));
            // Queues the clip behind itself, so enough steps also pass through the change from one
            // animation to the next.
            node->addAnimation(name, true);
            for (int steps = dice.below(2 * kStepsPerSecond); steps > 0; --steps) {
                node->update(kStepSeconds);
            }
        }
        drawAndClear();
    }
};

}  // namespace

// Construction runs a scene, so the director and the game must be up already.
std::unique_ptr<Target> makeSheetsTarget() {
    return std::make_unique<SheetsTarget>();
}

std::unique_ptr<Target> makeSkeletonsTarget() {
    return std::make_unique<SkeletonsTarget>();
}

}  // namespace orvell::fuzz
