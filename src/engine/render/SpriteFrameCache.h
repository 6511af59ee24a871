// The frames of the loaded sprite sheets, by name (docs/resource-formats.md).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/SpriteFrame.h"

namespace orvell {

/// The content of a sheet's ".plist".
struct FrameList {
    /// Nothing when the bytes are not a frame list.
    static std::optional<FrameList> parse(std::string_view bytes);

    std::string texture;
    std::map<std::string, Rect> frames;
};

class SpriteFrameCache {
public:
    /// Adds the frames of a ".plist" and loads the texture that it names. False, with a log line, when either
    /// is missing or damaged. A sheet that is already loaded stays as it is.
    bool addSheet(const std::string& listFile);
    /// The same over a texture that the caller has loaded; false for a null one.
    bool addSheet(const std::string& listFile, Texture* texture);
    bool hasSheet(const std::string& listFile) const { return m_sheets.contains(listFile); }
    /// Sprites that show its frames keep them.
    void removeSheet(const std::string& listFile);

    void addFrame(const std::string& name, SpriteFrame* frame) { m_frames[name] = frame; }

    /// For a frame that may well not exist: null says so, and nothing is reported.
    SpriteFrame* find(const std::string& name) const;
    /// For a frame that should exist: null comes with a log line and a missing-resource record.
    SpriteFrame* get(const std::string& name) const;

private:
    bool addFrames(const std::string& listFile, const FrameList& list, Texture* texture);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> m_frames;
    /// The frames that each sheet brought, which a later sheet may since have replaced.
    std::map<std::string, std::map<std::string, RefPtr<SpriteFrame>>> m_sheets;
};

/// The director's. Needs a view.
SpriteFrameCache& spriteFrameCache();

}  // namespace orvell
