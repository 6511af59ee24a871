#include "host/desktop/services/CloudSave.h"

namespace orvell {

CloudSave::CloudSave() : m_copy("cloud.json") {}

void CloudSave::upload(const std::string& saveText) {
    const std::int64_t index =
        json::getInt64(json::parseObject(saveText).value_or(Json::nullValue), "m_saveIdx");
    if (index <= json::getInt64(m_copy.value(), "index")) return;
    Json::Value copy;
    copy["index"] = Json::Int64{index};
    copy["save"] = saveText;
    m_copy.replace(std::move(copy));
}

std::string CloudSave::download() const {
    return json::getText(m_copy.value(), "save");
}

}  // namespace orvell
