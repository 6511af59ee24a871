/*
 * Loads a JSON object once, then changes it in memory only after the file has been dealt with.
 */
#include "host/desktop/services/Document.h"

#include "engine/io/Files.h"

namespace orvell {

Document::Document(const std::string& fileName) : m_path(files::writablePath(fileName)) {
    if (!files::exists(m_path)) return;
    if (auto parsed = json::parseObject(files::read(m_path).value_or(""))) {
        m_value = std::move(*parsed);
    } else {
        files::setAside(m_path);
    }
}

bool Document::replace(Json::Value value) {
    if (value == m_value) return true;
    if (!files::replace(m_path, json::writeStyled(value))) return false;
    m_value = std::move(value);
    return true;
}

bool Document::archive() {
    // Setting aside may fail simply because there is no file yet; only a file that is still there
    // counts as failure.
    if (!files::setAside(m_path, "replaced") && files::exists(m_path)) return false;
    m_value = Json::objectValue;
    return true;
}

}  // namespace orvell
