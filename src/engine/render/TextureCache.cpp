/*
 * Finds, decodes and shares textures, keyed by resolved path so that different names for one file
 * meet in one entry. Background jobs decode on their own threads, but textures are made and the
 * map is changed only in adopt, called from load or from the scheduled deliver. Entries are weak,
 * so a caller must hold on to the texture it receives.
 */
#include "engine/render/TextureCache.h"

#include <future>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/PictureCodec.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace orvell {
namespace {

// Also runs on decoding threads, so it works from its arguments alone. std::async copies them, and
// a key set later does not affect a load under way.
std::optional<Bitmap> readPicture(const std::string& path, const TextureKey& key) {
    const auto bytes = files::read(path);
    return bytes ? decodePicture(*bytes, key) : std::nullopt;
}

std::string pathIfPresent(const std::string& file) {
    return files::resourceExists(file) ? files::findResource(file).value_or("") : "";
}

bool hasTransparency(const Bitmap& bitmap) {
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += Bitmap::kBytesPerPixel) {
        if (bitmap.pixels[alpha] != kOpaque) return true;
    }
    return false;
}

}  // namespace

// One background request, from the call until its completion has run.
struct TextureCache::Job {
    std::string file;
    Completion completion;
    std::string path;
    /// Set when the texture was loaded already.
    RefPtr<Texture> texture;
    /// Not valid when there is nothing to decode.
    std::future<std::optional<Bitmap>> decoding;

    bool isDone() const {
        // A wait of zero seconds only asks for the state and does not block.
        return !decoding.valid() || decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

// Constructor and destructor are defined here because the job list needs Job to be complete.
// Destroying a job still being decoded waits for its thread.
TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture* TextureCache::load(const std::string& file) {
    const auto path = files::findResource(file);
    if (!path) return nullptr;
    if (Texture* texture = findByPath(*path)) return texture;
    return adopt(file, *path, readPicture(*path, m_key));
}

void TextureCache::loadInBackground(const std::string& file, Completion completion) {
    Job& job = m_jobs.emplace_back();
    job.file = file;
    job.completion = std::move(completion);
    if (const auto path = files::findResource(file)) {
        job.path = *path;
        job.texture = findByPath(*path);
        if (!job.texture) job.decoding = std::async(std::launch::async, readPicture, *path, m_key);
    }
    // Scheduled even when the file is missing or already loaded, so the completion still runs in a
    // later step and not inside this call.
    director().scheduler().schedule(this, &TextureCache::deliver, kStepSeconds);
}

// Works from the front and stops at the first unfinished job, even if later ones are ready, which
// keeps completions in order. In deterministic mode it does not stop, and waits for each result
// instead.
void TextureCache::deliver(float /*seconds*/) {
    // Loads that a completion asks for wait for a later step.
    for (std::size_t count = m_jobs.size(); count > 0 && (m_deterministic || m_jobs.front().isDone());
         --count) {
        // The job leaves the list before its completion runs, since that may add new jobs.
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Two requests for one picture may both have been decoded; the second takes the texture
        // that the first made and drops its own pixels.
        if (!job.texture) job.texture = findByPath(job.path);
        if (!job.texture && job.decoding.valid()) job.texture = adopt(job.file, job.path, job.decoding.get());
        job.completion(job.texture);
    }
    if (m_jobs.empty()) director().scheduler().unschedule(this, &TextureCache::deliver);
}

Texture* TextureCache::adopt(const std::string& file, const std::string& path, std::optional<Bitmap> bitmap) {
    if (!bitmap) {
        logError("%s: the picture is damaged or of an unknown kind", file.c_str());
        return nullptr;
    }
    // An opaque picture keeps the full format whatever the default. This must be worked out before
    // the bitmap is moved away.
    const bool reduced = m_alphaFormat != PixelFormat::Rgba8888 && hasTransparency(*bitmap);
    Texture* texture = Texture::create(std::move(*bitmap), reduced ? m_alphaFormat : PixelFormat::Rgba8888);
    m_byPath[path] = texture;
    return texture;
}

Texture* TextureCache::find(const std::string& file) const {
    return findByPath(pathIfPresent(file));
}

Texture* TextureCache::findByPath(const std::string& path) const {
    const auto entry = m_byPath.find(path);
    return entry == m_byPath.end() ? nullptr : entry->second.get();
}

// Users of the old texture keep it, so two textures of one file can exist after the next load.
void TextureCache::forget(const std::string& file) {
    m_byPath.erase(pathIfPresent(file));
}

void TextureCache::removeUnused() {
    std::erase_if(m_byPath, [](const auto& entry) { return !entry.second; });
}

TextureCache& textureCache() {
    return director().renderer().textures();
}

std::string besideFile(const std::string& file, const std::string& name) {
    // "ui/menu.plist" and "a.png" give "ui/a.png". With no slash, rfind gives npos, which plus 1
    // wraps to 0, so the name stands alone.
    return file.substr(0, file.rfind('/') + 1) + name;
}

}  // namespace orvell
