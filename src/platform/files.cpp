#include "platform/files.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

namespace tovan {
namespace {

namespace fs = std::filesystem;

// Why a file could not be made or written, in the words a message box shows.
std::string reason(int error) {
  switch (error) {
    case ENOSPC:
      return "the disk is full";
    case EDQUOT:
      return "your share of the disk is used up";
    case EFBIG:
      return "the file would be larger than this computer allows";
    case EROFS:
      return "the disk is read-only";
    case EACCES:
    case EPERM:
      return "permission denied";
    default:
      return std::generic_category().message(error);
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
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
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
    return {name, "the folder " + folder.string() + " does not exist"};
  fs::current_path(folder, ec);
  if (ec)
    return {name, "the folder " + folder.string() + " cannot be entered (" + ec.message() + ")"};
  return {name, {}};
}

std::optional<std::string> readWholeFile(const std::string& path, std::size_t maxBytes,
                                         std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return "the file cannot be opened (" + reason(errno) + ")";
  text.clear();
  char chunk[1 << 16];
  std::optional<std::string> failure;
  for (size_t got; !failure && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
    text.append(chunk, got);
    if (text.size() > maxBytes)
      failure = "the file is larger than " + std::to_string(maxBytes) + " bytes";
  }
  if (!failure && std::ferror(file)) failure = "the file cannot be read (" + reason(errno) + ")";
  std::fclose(file);
  return failure;
}

std::optional<std::string> replaceFileWith(const std::string& path, std::string_view text,
                                           const BeforeRename& beforeRename) {
  std::error_code ec;
  fs::path target(path);
  // Replace what a link points to, not the link.
  if (fs::is_symlink(target, ec)) {
    const fs::path real = fs::canonical(target, ec);
    if (!ec) target = real;
  }
  if (fs::is_directory(target, ec)) return "that name belongs to a folder, not a file";
  if (!mayWrite(target)) {
    return target == fs::path(path) ? std::string("the file is read-only, so it may not be changed")
                                    : "the file it links to, " + target.string() + ", is read-only";
  }
  removeLeftoversOf(target);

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
    out = std::fopen(temp.c_str(), "wbx");  // never reuses an existing file
    if (out == nullptr && errno != EEXIST) break;
  }
  if (out == nullptr) {
    const int error = errno;
    const fs::path folder = fs::absolute(target, ec).parent_path();
    return "no new file can be made in the folder " + folder.string() + " (" + reason(error) + ")";
  }

  int error = 0;
  const auto note = [&error](bool failed) {
    if (failed && error == 0) error = errno != 0 ? errno : EIO;
  };
  errno = 0;
  note(std::fwrite(text.data(), 1, text.size(), out) != text.size());
  note(std::fflush(out) != 0);
  if (error == 0) note(::fsync(::fileno(out)) != 0);  // on the disk before it replaces anything
  note(std::fclose(out) != 0);
  if (error != 0) {
    fs::remove(temp, ec);
    return "the file could not be written to its end (" + reason(error) +
           "), so an existing file of that name was kept as it was";
  }

  // The replaced file keeps its permissions.
  const fs::file_status old = fs::status(target, ec);
  if (!ec && fs::is_regular_file(old)) fs::permissions(temp, old.permissions(), ec);

  if (beforeRename) beforeRename(temp.string());

  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return "the new file could not take the old one's place (" + reason(ec.value()) +
           "), so the old file was kept as it was";
  }
  return std::nullopt;
}

}  // namespace tovan
