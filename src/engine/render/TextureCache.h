// Loads pictures, at once or in the background, and shares each among all who use it.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/core/Callback.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureArchive.h"

namespace orvell {

/// The cache keeps no texture alive: one goes with the last sprite, frame or font that shows it.
class TextureCache : public Ref {
public:
    using Completion = Callback<void(Texture*)>;

    TextureCache();
    ~TextureCache() override;

    /// The key of the ".pvr.ccz" archives.
    void setArchiveKey(const TextureKey& key) { m_key = key; }
    /// For pictures with transparency that are loaded from now on.
    void setDefaultAlphaFormat(PixelFormat format) { m_alphaFormat = format; }
    PixelFormat defaultAlphaFormat() const { return m_alphaFormat; }

    /// `file` is a resource name or an absolute path. Null, with a log line, when it is missing or damaged.
    Texture* load(const std::string& file);
    /// Decodes on another thread. `completion` runs in a later step, in the order asked, with the texture
    /// or with null.
    void loadInBackground(const std::string& file, Completion completion);
    /// Makes each background load complete in the very next step, however long that step must wait for it,
    /// so that a run does not depend on the machine's speed.
    void setDeterministic(bool deterministic) { m_deterministic = deterministic; }

    /// Null unless it is loaded and still in use.
    Texture* find(const std::string& file) const;
    /// The next load reads the file again.
    void forget(const std::string& file);
    /// Clears out the entries of textures that have gone.
    void removeUnused();

private:
    struct Job;

    Texture* findByPath(const std::string& path) const;
    Texture* adopt(const std::string& file, const std::string& path, std::optional<Bitmap> bitmap);
    void deliver(float seconds);

    std::unordered_map<std::string, WeakPtr<Texture>> m_byPath;
    std::list<Job> m_jobs;
    TextureKey m_key{};
    PixelFormat m_alphaFormat = PixelFormat::Rgba8888;
    bool m_deterministic = false;
};

/// The director's. Needs a view.
TextureCache& textureCache();

/// The resource name of the picture that a sheet, font or atlas `file` calls `name`.
std::string besideFile(const std::string& file, const std::string& name);

}  // namespace orvell
