/*
 * Keeps one save text in cloud.json, with its index and progress beside it for judging the next
 * upload.
 */
#include "host/desktop/services/CloudSave.h"

namespace orvell {
namespace {

/// The stage after the furthest one cleared. Within one save it never goes down.
int progressOf(const Json::Value& save) {
    return json::getInt(json::element(json::member(save, "questidxlist"), 0), "value");
}

}  // namespace

CloudSave::CloudSave() : m_copy("cloud.json") {}

void CloudSave::upload(const std::string& saveText) {
    const Json::Value save = json::parseObject(saveText).value_or(Json::nullValue);
    const std::int64_t index = json::getInt64(save, "m_saveIdx");
    // An equal index is ignored too: with 7 stored, 7 is dropped and 8 is kept.
    if (index <= json::getInt64(m_copy.value(), "index")) return;

    const bool losesProgress = progressOf(save) < json::getInt(m_copy.value(), "progress");
    // If the old copy cannot be archived, the upload is given up, because replacing would destroy
    // it.
    if (losesProgress && !m_copy.archive()) return;

    Json::Value copy;
    copy["index"] = Json::Int64{index};
    copy["progress"] = progressOf(save);
    copy["save"] = saveText;
    m_copy.replace(std::move(copy));
}

std::string CloudSave::download() const {
    return json::getText(m_copy.value(), "save");
}

}  // namespace orvell
