#include "host/desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace orvell {

// The lock is on the folder itself, so it leaves no file behind and works on a full disk.
FolderLock::FolderLock(const std::string& folder)
    : m_descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      m_heldElsewhere(m_descriptor >= 0 && flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 &&
                      errno == EWOULDBLOCK) {}

FolderLock::~FolderLock() {
    if (m_descriptor >= 0) close(m_descriptor);
}

}  // namespace orvell
