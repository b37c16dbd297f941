#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

namespace tovan {
namespace {

namespace fs = std::filesystem;

// Why a file could not be made or written, in the words a message box shows.
Text reason(int error) {
  switch (error) {
    case ENOSPC:
      return phrase("Tovan", "the disk is full");
    case EDQUOT:
      return phrase("Tovan", "your share of the disk is used up");
    case EFBIG:
      return phrase("Tovan", "the file would be larger than this computer allows");
    case EROFS:
      return phrase("Tovan", "the disk is read-only");
    case EACCES:
    case EPERM:
      return phrase("Tovan", "permission denied");
    default:
      return Text(std::generic_category().message(error));
  }
}

// Whether this user may change the file. Root may write anything, so for root a file without any
// write permission counts as read-only, as editors treat it.
bool mayWrite(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return true;  // not there: nothing to protect
  if (::geteuid() == 0) return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  return ::access(file.c_str(), W_OK) == 0;
}

// What lies at `path` (links not followed) when it is neither a file nor nothing at all.
std::optional<Text> otherThanAFile(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return std::nullopt;
  if (S_ISDIR(info.st_mode)) return phrase("Tovan", "a folder");
  if (S_ISFIFO(info.st_mode)) return phrase("Tovan", "a named pipe (FIFO)");
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return phrase("Tovan", "a device");
  if (S_ISSOCK(info.st_mode)) return phrase("Tovan", "a socket");
  return phrase("Tovan", "something other than a file");
}

// Where the links from `path` end: the first name that is not a link, whether or not anything is
// there. `loop` is set when they lead round in a circle (or on through more links than any
// system follows).
fs::path endOfLinks(const fs::path& path, bool& loop) {
  constexpr int kMostLinks = 40;
  fs::path at = path;
  loop = false;
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat info {};
    if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return at;
    std::error_code ec;
    const fs::path to = fs::read_symlink(at, ec);
    if (ec) return at;
    at = to.is_absolute() ? to : (at.parent_path() / to).lexically_normal();
  }
  loop = true;
  return path;
}

// What a name that is no file stands for, said of the name as the user gave it.
Text notAFileSaid(const fs::path& end, bool linked, const Text& what) {
  return linked ? phrase("Tovan", "that name is a link to %1, %2, not a file")
                      .arg(end.string())
                      .arg(what)
                : phrase("Tovan", "that name belongs to %1, not a file").arg(what);
}

Text linkLoop() {
  return phrase("Tovan", "that name is a link that leads round in a circle");
}

fs::path folderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

constexpr char kTempMark[] = ".tmp-";

bool isHex4(std::string_view s) {
  return s.size() == 4 && s.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool processRunning(long pid) {
  if (pid <= 0 || pid != static_cast<pid_t>(pid)) return false;
  // EPERM: it runs, as another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Whether `entry` is a temporary of an earlier save of the file `target` (a name without folder)
// that will never be renamed: its process is gone, or it is too old to be a save in progress.
bool isLeftoverOf(const std::string& target, const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  const std::string prefix = target + kTempMark;
  if (!std::string_view(name).starts_with(prefix)) return false;
  const std::string_view rest = std::string_view(name).substr(prefix.size());
  long pid = 0;
  const char* const end = rest.data() + rest.size();
  const auto [afterPid, ec] = std::from_chars(rest.data(), end, pid);
  const bool withPid = ec == std::errc() && afterPid < end && *afterPid == '-' && rest[0] != '-' &&
                       isHex4(std::string_view(afterPid + 1, end));
  if (!withPid && !isHex4(rest)) return false;
  std::error_code error;
  if (!entry.is_regular_file(error)) return false;
  if (withPid && !processRunning(pid)) return true;
  const auto written = entry.last_write_time(error);
  return !error && fs::file_time_type::clock::now() - written > std::chrono::hours(24);
}

void removeLeftoversOf(const fs::path& target) {
  const fs::path folder = folderOf(target);
  const std::string name = target.filename().string();
  std::error_code ec;
  std::vector<fs::path> leftovers;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (isLeftoverOf(name, *it)) leftovers.push_back(it->path());
  for (const fs::path& leftover : leftovers) fs::remove(leftover, ec);
}

}  // namespace

EnteredFile enterFolderOf(const std::string& chosen) {
  const fs::path path(chosen);
  if (!path.has_parent_path()) return {path.filename().string(), {}};
  const fs::path folder = path.parent_path();
  std::error_code ec;
  const std::string name = path.filename().string();
  if (!fs::is_directory(folder, ec))
    return {name, phrase("Tovan", "the folder %1 does not exist").arg(folder.string())};
  fs::current_path(folder, ec);
  if (ec)
    return {name, phrase("Tovan", "the folder %1 cannot be entered (%2)")
                      .arg(folder.string())
                      .arg(ec.message())};
  return {name, {}};
}

std::optional<Text> notAFile(const std::string& path) {
  bool loop = false;
  const fs::path end = endOfLinks(path, loop);
  if (loop) return linkLoop();
  struct stat info {};
  const bool linked = end != fs::path(path);
  if (::lstat(end.c_str(), &info) != 0)
    return linked ? std::optional<Text>(
                        phrase("Tovan", "that name is a link to %1, which is not there")
                            .arg(end.string()))
                  : std::nullopt;
  const std::optional<Text> what = otherThanAFile(info);
  if (!what) return std::nullopt;
  return notAFileSaid(end, linked, *what);
}

std::optional<Text> readWholeFile(const std::string& path, std::size_t maxBytes,
                                  std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return phrase("Tovan", "the file cannot be opened (%1)").arg(reason(errno));
  text.clear();
  char chunk[1 << 16];
  std::optional<Text> failure;
  for (size_t got; !failure && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
    text.append(chunk, got);
    if (text.size() > maxBytes)
      failure = phrase("Tovan", "the file is larger than %1 bytes").arg(std::to_string(maxBytes));
  }
  if (!failure && std::ferror(file))
    failure = phrase("Tovan", "the file cannot be read (%1)").arg(reason(errno));
  std::fclose(file);
  return failure;
}

std::optional<Text> replaceFileWith(const std::string& path, std::string_view text,
                                    const BeforeRename& beforeRename,
                                    const OpenTemporary& openTemporary) {
  std::error_code ec;
  // Write through a link to the file it names, even one not made yet; the link itself stays.
  bool loop = false;
  const fs::path target = endOfLinks(path, loop);
  const bool linked = target != fs::path(path);
  if (loop) return linkLoop();
  struct stat info {};
  const bool existed = ::lstat(target.c_str(), &info) == 0;
  if (existed) {
    if (const auto what = otherThanAFile(info)) return notAFileSaid(target, linked, *what);
  }
  if (linked && !fs::is_directory(folderOf(target), ec))
    return phrase("Tovan", "that name is a link to %1, in a folder that does not exist")
        .arg(target.string());
  if (!mayWrite(target)) {
    return linked ? phrase("Tovan", "the file it links to, %1, is read-only").arg(target.string())
                  : phrase("Tovan", "the file is read-only, so it may not be changed");
  }
  removeLeftoversOf(target);
  // What a failure leaves: the file as it was, or no file at all under a new name.
  const Text kept = existed ? phrase("Tovan", "so an existing file of that name was kept as it was")
                            : phrase("Tovan", "so no file was made");

  const pid_t pid = ::getpid();
  std::minstd_rand names(
      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      static_cast<unsigned>(pid));
  fs::path temp;
  std::FILE* out = nullptr;
  for (int attempt = 0; attempt < 100 && out == nullptr; ++attempt) {
    char suffix[40];
    std::snprintf(suffix, sizeof suffix, "%s%ld-%04x", kTempMark, static_cast<long>(pid),
                  static_cast<unsigned>(names() & 0xFFFF));
    temp = target;
    temp += suffix;
    out = std::fopen(temp.c_str(), "wbx");  // never reuses an existing file, nor follows a link
    if (out == nullptr && errno != EEXIST) break;
  }
  if (out == nullptr) {
    const int error = errno;
    const fs::path folder = fs::absolute(target, ec).parent_path();
    return phrase("Tovan", "no new file can be made in the folder %1 (%2)")
        .arg(folder.string())
        .arg(reason(error));
  }
  std::FILE* written = out;
  if (openTemporary) {
    written = openTemporary(temp.string());
    if (written == nullptr) written = out;
  }

  int error = 0;
  const auto note = [&error](bool failed) {
    if (failed && error == 0) error = errno != 0 ? errno : EIO;
  };
  errno = 0;
  note(std::fwrite(text.data(), 1, text.size(), written) != text.size());
  note(std::fflush(written) != 0);
  if (error == 0) note(::fsync(::fileno(written)) != 0);  // on the disk before it replaces anything
  if (written != out) note(std::fclose(written) != 0);
  note(std::fclose(out) != 0);
  if (error != 0) {
    fs::remove(temp, ec);
    return phrase("Tovan", "the file could not be written to its end (%1), %2")
        .arg(reason(error))
        .arg(kept);
  }

  // The replaced file keeps its permissions.
  const fs::file_status old = fs::status(target, ec);
  if (!ec && fs::is_regular_file(old)) fs::permissions(temp, old.permissions(), ec);

  if (beforeRename) beforeRename(temp.string());

  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return phrase("Tovan", "the new file could not take the old one's place (%1), %2")
        .arg(reason(ec.value()))
        .arg(existed ? phrase("Tovan", "so the old file was kept as it was") : kept);
  }
  return std::nullopt;
}

std::optional<std::string> notPrivate(const std::string& path) {
  // Opened without following a link, so that what is checked is what is there.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
      return path + " is a link, not a folder";
    if (error == ENOTDIR) return path + " is not a folder";
    return path + " cannot be opened (" + reason(error).english() + ")";
  }
  struct stat info {};
  const bool known = ::fstat(fd, &info) == 0;
  ::close(fd);
  if (!known) return path + " cannot be examined";
  if (info.st_uid != ::geteuid())
    return path + " belongs to another user (" + std::to_string(info.st_uid) + ")";
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) return path + " is open to other users";
  return std::nullopt;
}

PrivateFolder makePrivateFolder(const std::string& parent, const std::string& prefix) {
  std::string name = (fs::path(parent) / (prefix + "-XXXXXX")).string();
  if (::mkdtemp(name.data()) == nullptr) {
    return {{}, "no folder can be made in " + parent + " (" + reason(errno).english() + ")"};
  }
  if (auto refused = notPrivate(name)) {
    ::rmdir(name.c_str());
    return {{}, *refused};
  }
  return {name, {}};
}

}  // namespace tovan
