// The stand-in for cloud storage: one file in the data folder.
#pragma once

#include <string>

#include "host/desktop/services/Document.h"

namespace orvell {

class CloudSave {
public:
    CloudSave();

    /// Keeps the save text if its save index is the highest seen.
    void upload(const std::string& saveText);
    /// Empty when nothing has been kept.
    std::string download() const;

private:
    Document m_copy;
};

}  // namespace orvell
