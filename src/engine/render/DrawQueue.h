// Quads waiting to be drawn, gathered into runs that share a material. Each run is one draw call.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/GlObject.h"
#include "engine/render/Quad.h"

namespace orvell {

Rect boundsOf(const Quad& quad);

/// Fills the bound target at once, as far as its scissor and colour mask allow.
void clearTarget(Rgba color);

class DrawQueue {
public:
    DrawQueue();

    /// The quad joins an earlier run of its material if it overlaps nothing in the runs since. The picture is
    /// the same as if all were drawn in the order given.
    void add(const Material& material, const Quad& quad);
    /// Drops what waits. The next flush starts by filling the target with `background`, if there is one.
    void restart(std::optional<Rgba> background);
    /// Draws into the bound target, which shows the scene from (0, 0) to `area`.
    void flush(Size area);

    /// From the next flush on, pixels whose alpha is not above the threshold are left out.
    void setAlphaThreshold(std::optional<float> threshold);

    int drawCallCount() const { return m_drawCallCount; }
    void resetDrawCallCount() { m_drawCallCount = 0; }

private:
    struct Run {
        RefPtr<Texture> texture;
        RefPtr<ShaderProgram> program;
        BlendMode blend;
        std::vector<Quad> quads;
    };

    Run* findRunToJoin(const Material& material, const Quad& quad);
    const ShaderProgram* programFor(const Run& run) const;
    void draw(const Run& run, Size area);

    std::vector<Run> m_runs;
    std::optional<Rgba> m_background;
    bool m_testsAlpha = false;
    int m_drawCallCount = 0;

    RefPtr<ShaderProgram> m_spriteProgram;
    RefPtr<ShaderProgram> m_colorProgram;
    RefPtr<ShaderProgram> m_alphaTestProgram;
    RefPtr<Texture> m_white;
    GlObject m_vertexBuffer;
    GlObject m_indexBuffer;
};

}  // namespace orvell
