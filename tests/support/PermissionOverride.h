#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace tess::test {

// The powers to pass over file permissions: the superuser's, which read and write any
// file whatever its mode. An ordinary user has none, and for it these change nothing.
inline constexpr std::uint32_t kFilePermissionOverride = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// Sets them aside (`on` false) or takes them back for this thread: only its effective set
// changes, so they can come back. False when the system refused.
inline bool filePermissionOverride(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    data[0].effective = on ? data[0].effective | (data[0].permitted & kFilePermissionOverride)
                           : data[0].effective & ~kFilePermissionOverride;
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Takes them from this process for good. For a child process only.
inline bool filePermissionOverrideGiveUp()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    data[0].effective &= ~kFilePermissionOverride;
    data[0].permitted &= ~kFilePermissionOverride;
    data[0].inheritable &= ~kFilePermissionOverride;
    return ::syscall(SYS_capset, &header, data) == 0;
}

// While it lives, this thread reads and writes files as an ordinary user does: as the
// superuser, without the powers above.
class FilePermissionsHeld {
public:
    FilePermissionsHeld() : m_held(filePermissionOverride(false)) {}
    ~FilePermissionsHeld() { filePermissionOverride(true); }
    FilePermissionsHeld(const FilePermissionsHeld&) = delete;
    FilePermissionsHeld& operator=(const FilePermissionsHeld&) = delete;
    bool held() const { return m_held; }

private:
    bool m_held;
};

}  // namespace tess::test
