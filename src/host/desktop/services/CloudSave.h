// The stand-in for cloud storage: one file in the data folder.
#pragma once

#include <string>

#include "host/desktop/services/Document.h"

namespace orvell {

class CloudSave {
public:
    CloudSave();

    /// Keeps the save text if its save index is the highest seen. If it has not come as far as the copy it
    /// replaces, it was started afresh, and that copy is archived rather than lost.
    void upload(const std::string& saveText);
    /// Empty when nothing has been kept.
    std::string download() const;

private:
    Document m_copy;
};

}  // namespace orvell
