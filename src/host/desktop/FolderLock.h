// Keeps two copies of the game from writing over each other's saves.
#pragma once

#include <string>

namespace orvell {

/// Held as long as the object lives. The system lets go of it however the process ends.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool isHeldElsewhere() const { return m_heldElsewhere; }

private:
    int m_descriptor;
    bool m_heldElsewhere;
};

}  // namespace orvell
