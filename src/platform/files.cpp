#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace tovan {
namespace {

namespace fs = std::filesystem;

std::string reason(int error) {
  return std::generic_category().message(error);
}

// Whether this user may change the file. Root may write anything, so for root a file without any
// write permission counts as read-only, as editors treat it.
bool mayWrite(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return true;  // not there: nothing to protect
  if (::geteuid() == 0) return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  return ::access(file.c_str(), W_OK) == 0;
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
  std::ifstream file(path, std::ios::binary);
  if (!file) return "the file cannot be opened";
  text.clear();
  char chunk[1 << 16];
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    text.append(chunk, static_cast<size_t>(file.gcount()));
    if (text.size() > maxBytes) return "the file is far too large";
  }
  if (file.bad()) return "the file cannot be read";
  return std::nullopt;
}

std::optional<std::string> replaceFileWith(const std::string& path, std::string_view text) {
  std::error_code ec;
  fs::path target(path);
  // Replace what a link points to, not the link.
  if (fs::is_symlink(target, ec)) {
    const fs::path real = fs::canonical(target, ec);
    if (!ec) target = real;
  }
  if (!mayWrite(target)) return target.string() + " is read-only";

  std::minstd_rand names(
      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      static_cast<unsigned>(::getpid()));
  fs::path temp;
  std::FILE* out = nullptr;
  for (int attempt = 0; attempt < 100 && out == nullptr; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".tmp-%04x", static_cast<unsigned>(names() & 0xFFFF));
    temp = target;
    temp += suffix;
    out = std::fopen(temp.c_str(), "wbx");  // never reuses an existing file
    if (out == nullptr && errno != EEXIST) break;
  }
  if (out == nullptr)
    return "cannot create the temporary file " + temp.string() + " (" + reason(errno) + ")";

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
    return "cannot write the temporary file " + temp.string() + " (" + reason(error) + ")";
  }

  // The replaced file keeps its permissions.
  const fs::file_status old = fs::status(target, ec);
  if (!ec && fs::is_regular_file(old)) fs::permissions(temp, old.permissions(), ec);

  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return "cannot replace " + target.string() + " (" + ec.message() + ")";
  }
  return std::nullopt;
}

}  // namespace tovan
