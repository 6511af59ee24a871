/*
 * Finds the pixels that sprites share by drawing them off-screen in solid colours, the first in
 * red and the second in blue, with additive blending so that a shared pixel keeps both. Sprites
 * are placed by their world transforms and so may have different parents. Drawing is queued in the
 * renderer, and the reader node queues its read behind the sprites; readBack flushes the queue
 * before anyone looks at the pixels. The canvas, the shader and the reader belong to the single
 * instance and are used again by each test.
 */
#include "toolkit/collision/PixelCollision.h"

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Director.h"

namespace orvell {
namespace {

constexpr Rgba kFillColor{255, 0, 0, 255};
constexpr Rgba kMarkColor{0, 0, 255, 255};

Rect worldRect(const Node& node) {
    return node.toWorld().boundsOf(Rect::ofSize(node.contentSize()));
}

Affine parentToWorld(const Node& node) {
    return node.parent() ? node.parent()->toWorld() : Affine();
}

}  // namespace

PixelCollision::PixelReaderNode* PixelCollision::PixelReaderNode::create(Vec2 point) {
    auto* reader = makeAutoreleased<PixelReaderNode>();
    reader->setArea({static_cast<int>(point.x), static_cast<int>(point.y), 1, 1});
    return reader;
}

void PixelCollision::PixelReaderNode::setArea(const PixelArea& area) {
    m_area = area;
    // Makes the buffer exactly as large as the area, which readInto needs, and clears what an
    // earlier test left.
    m_pixels.assign(area.count(), {});
}

void PixelCollision::PixelReaderNode::draw(Renderer& renderer, const Affine&) {
    // The sprites' drawing waits in the renderer's queue, so the read has to queue up behind it.
    // Done at once, it would find the canvas without them.
    renderer.addCommand([this] { onDraw(); });
}

std::unique_ptr<PixelCollision> PixelCollision::s_instance;

PixelCollision* PixelCollision::getInstance() {
    // The constructor is private, so std::make_unique could not call it.
    if (!s_instance) s_instance.reset(new PixelCollision);
    return s_instance.get();
}

void PixelCollision::destroyInstance() {
    s_instance.reset();
}

PixelCollision::PixelCollision()
    : m_solidColor(ShaderProgram::createFromFiles("raw/solidcolorshader.vsh", "raw/solidcolorshader.fsh")),
      m_canvas(RenderTexture::create(director().designSize())),
      m_reader(PixelReaderNode::create({})) {}

PixelCollision::~PixelCollision() = default;

bool PixelCollision::collidesWithSprite(Sprite* first, Sprite* second, bool pixelPerfect) {
    if (!pixelPerfect) return worldRect(*first).intersects(worldRect(*second));
    return !sharedPixels(*first, *second).empty();
}

bool PixelCollision::collidesWithPoint(Sprite* sprite, Vec2 point) {
    if (!m_canvas) return false;
    const Affine toWorld = parentToWorld(*sprite);
    // The point goes from the parent's space to the world, and from there to pixels of the canvas.
    const Vec2 pixel = toWorld.apply(point) * director().contentScale();
    readBack(PixelArea::on(m_canvas->size(), {pixel.x, pixel.y, 1, 1}),
             [&] { sprite->visit(director().renderer(), toWorld); });
    // A point off the canvas gives an empty area and so no pixels, which must be ruled out before
    // front() is used.
    return !m_reader->pixels().empty() && m_reader->pixels().front().r != 0;
}

bool PixelCollision::collidesWithSpriteDraw(const std::vector<Sprite*>& sprites, DrawNode* marks) {
    bool found = false;
    for (auto first = sprites.begin(); first != sprites.end(); ++first) {
        // Starting after the first sprite takes each pair once and no sprite with itself: four
        // sprites give six pairs.
        for (auto second = first + 1; second != sprites.end(); ++second) {
            for (const Vec2 pixel : sharedPixels(**first, **second)) {
                marks->drawPoint(pixel, 1, kMarkColor);
                found = true;
            }
        }
    }
    return found;
}

DrawNode* PixelCollision::drawRect(const Rect& pixels, Rgba border) {
    // The node draws in design units, so the content scale is divided out again.
    const Vec2 low = pixels.origin() / director().contentScale();
    const Vec2 high = Vec2{pixels.maxX(), pixels.maxY()} / director().contentScale();
    DrawNode* node = DrawNode::create();
    node->drawPolygon({low, {high.x, low.y}, high, {low.x, high.y}}, kFillColor, 1, border);
    return node;
}

std::vector<Vec2> PixelCollision::sharedPixels(Sprite& first, Sprite& second) {
    if (!m_solidColor || !m_canvas) return {};
    const auto area = PixelArea::on(m_canvas->size(), getIntersection(worldRect(first), worldRect(second)));
    if (area.count() == 0) return {};

    readBack(area, [&] {
        renderSprite(first, true);
        renderSprite(second, false);
    });

    std::vector<Vec2> shared;
    for (int i = 0; i < area.count(); ++i) {
        const Rgba pixel = m_reader->pixels()[i];
        // Pixels come row by row from the bottom. In an area at (10, 20) that is 4 wide, index 6
        // is the pixel (12, 21).
        const int x = area.x + i % area.width;
        const int y = area.y + i / area.width;
        if (pixel.r != 0 && pixel.b != 0) shared.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return shared;
}

void PixelCollision::readBack(const PixelArea& area, const std::function<void()>& drawSprites) {
    Renderer& renderer = director().renderer();
    m_canvas->beginWithClear({});
    drawSprites();
    m_reader->setArea(area);
    m_reader->visit(renderer, {});
    m_canvas->end();
    // Runs the queued commands now. Without this, the caller would still see the zeros from
    // setArea.
    renderer.flush();
}

void PixelCollision::renderSprite(Sprite& sprite, bool isFirst) {
    Renderer& renderer = director().renderer();
    // Both sprites use the same program, so the colours are set in the queue, just ahead of each
    // sprite. Set directly, the second sprite's colours would apply to both.
    renderer.addCommand([this, isFirst] {
        m_solidColor->setUniform("u_color_red", isFirst ? 255 : 0);
        m_solidColor->setUniform("u_color_blue", isFirst ? 0 : 255);
    });

    // Holds a reference, so that the sprite's own program outlives the time in which the sprite
    // uses another.
    const RefPtr<ShaderProgram> formerProgram = sprite.program();
    const BlendMode formerBlend = sprite.blendMode();
    sprite.setProgram(m_solidColor);
    sprite.setBlendMode(BlendMode::Additive);
    sprite.visit(renderer, parentToWorld(sprite));
    resetSprite(sprite, formerProgram, formerBlend);
}

void PixelCollision::resetSprite(Sprite& sprite, ShaderProgram* program, BlendMode blend) {
    sprite.setProgram(program);
    sprite.setBlendMode(blend);
}

}  // namespace orvell
