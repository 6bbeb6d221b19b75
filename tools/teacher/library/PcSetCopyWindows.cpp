// Run elevated (UAC). Every folder and file on the way is opened without following a
// reparse point (a symbolic link or a junction) and refused when it is one; the PC's set gets
// its rights set explicitly each time, so a folder a user made there first is taken over.

#include "tools/teacher/library/PcSetCopy.h"
#include "tools/teacher/library/PcSetFiles.h"

#include "tools/teacher/library/SetFiles.h"
#include "tools/teacher/library/SetLocations.h"

#include "core/Utf8Path.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Protected (nothing inherited): full control for the system and administrators, read and
// run for users, each passed on to what is made inside.
const wchar_t* const PcSetRights = L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)";

std::string SystemText(DWORD code) { return std::system_category().message(static_cast<int>(code)); }

// The default code is read at the moment of the call, so this directly follows the failed API. A
// function that returns its error instead, such as SetNamedSecurityInfoW, has it passed in.
TPcCopyFailure Failure(int status, const std::string& what, DWORD code = ::GetLastError()) {
  return {status, what + ": " + SystemText(code) + "."};
}

// Can be neither copied nor moved, so its handle is closed once. CreateFileW reports failure as
// INVALID_HANDLE_VALUE, not null, and that is what IsOpen compares with.
class THandle {
public:
  explicit THandle(HANDLE handle) : Handle(handle) {}
  ~THandle() {
    if (IsOpen())
      ::CloseHandle(Handle);
  }
  THandle(const THandle&) = delete;
  THandle& operator=(const THandle&) = delete;
  bool IsOpen() const { return Handle != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return Handle; }

private:
  HANDLE Handle;
};

// Opens path itself, a reparse point included (never what it points to).
HANDLE OpenItself(const fs::path& path, DWORD access, DWORD creation = OPEN_EXISTING) {
  // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder. Sharing everything keeps
  // this open from shutting out programs that use the file meanwhile.
  return ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, creation,
                       FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// Link covers reparse points of files and folders alike; Unknown is an item that could not be
// opened or asked for a reason other than being absent.
enum class TKind { Missing, Folder, File, Link, Unknown };

TKind KindOf(const fs::path& path, std::optional<LONGLONG>* size = nullptr) {
  THandle item(OpenItself(path, FILE_READ_ATTRIBUTES));
  if (!item.IsOpen()) {
    const DWORD code = ::GetLastError();
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ? TKind::Missing : TKind::Unknown;
  }
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(item.Get(), &information))
    return TKind::Unknown;
  // Tested before the folder bit, because a junction or a link to a folder carries that bit too
  // and would pass for a plain folder.
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
    return TKind::Link;
  if (size)
    *size = (LONGLONG{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
  return (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? TKind::Folder : TKind::File;
}

// Each folder from below root down to path's parent, and path itself, checked for links.
std::optional<TPcCopyFailure> RefuseLinks(const fs::path& root, const std::string& name, int status) {
  // For "obr/3/7.jpg" this looks at obr, obr/3 and obr/3/7.jpg below root. root itself is not
  // looked at here: ReadSet and PreparePcSet have already required a plain folder.
  fs::path at = root;
  for (const fs::path& part : fs::path(name)) {
    at /= part;
    const TKind kind = KindOf(at);
    if (kind == TKind::Link)
      return TPcCopyFailure{PcCopyLinkRefused,
                            "„" + name + "“ vede přes symbolický odkaz nebo spojení; to se nekopíruje."};
    if (kind == TKind::Missing)
      return std::nullopt;
    if (kind == TKind::Unknown)
      return Failure(status, "„" + name + "“ nelze otevřít");
  }
  return std::nullopt;
}

// Goes through SetFileNames; an absent file becomes an entry without bytes, which makes WriteSet
// delete it from the PC's set. A link, an oversized file or a read error gives up the whole set.
std::variant<std::vector<TSetFile>, TPcCopyFailure> ReadSet(const fs::path& folder) {
  if (KindOf(folder) != TKind::Folder)
    return TPcCopyFailure{PcCopyCannotRead,
                          "Složka sady „" + Utf8FromPath(folder) + "“ není složka, kterou lze otevřít."};
  std::vector<TSetFile> files;
  for (const std::string& name : SetFileNames()) {
    if (std::optional<TPcCopyFailure> failure = RefuseLinks(folder, name, PcCopyCannotRead))
      return *failure;
    const fs::path path = folder / PathFromUtf8(name);
    std::optional<LONGLONG> size;
    const TKind kind = KindOf(path, &size);
    if (kind == TKind::Missing) {
      files.push_back({name, std::nullopt});
      continue;
    }
    // The limit is tested before a buffer of that size is made and the size is narrowed to
    // ReadFile's DWORD.
    if (kind != TKind::File || !size || *size > static_cast<LONGLONG>(LargestSetFile))
      return TPcCopyFailure{PcCopyCannotRead, "„" + name + "“ není soubor s obrázkem."};
    THandle file(OpenItself(path, GENERIC_READ));
    std::string bytes(static_cast<std::size_t>(*size), '\0');
    DWORD got = 0;
    if (!file.IsOpen() || !::ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr))
      return Failure(PcCopyCannotRead, "Soubor „" + name + "“ nelze přečíst");
    // The file may have shrunk since its size was asked; only the bytes that were read are kept.
    bytes.resize(got);
    files.push_back({name, std::move(bytes)});
  }
  return files;
}

// Makes the PC's set, or takes over the folder already there. Once descriptor exists, failures are
// kept in one variable instead of returned at once, so that it is freed on every path.
std::optional<TPcCopyFailure> PreparePcSet(const fs::path& pcSet) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(PcSetRights, SDDL_REVISION_1, &descriptor, nullptr))
    return Failure(PcCopyCannotWrite, "Práva složky pro všechny účty nelze připravit");
  SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
  std::optional<TPcCopyFailure> failure;
  // A new folder gets its rights as it is created, with no moment under inherited ones. A name
  // that exists goes on to KindOf, since it may belong to a file or a link.
  if (!::CreateDirectoryW(pcSet.c_str(), &attributes) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
    failure = Failure(PcCopyCannotWrite, "Složku „" + Utf8FromPath(pcSet) + "“ nelze vytvořit");
  } else if (const TKind kind = KindOf(pcSet); kind != TKind::Folder) {
    failure = TPcCopyFailure{kind == TKind::Link ? PcCopyLinkRefused : PcCopyCannotWrite,
                             "„" + Utf8FromPath(pcSet) + "“ není obyčejná složka; nic se do ní nezapíše."};
  } else {
    // A folder made earlier by someone else: its rights and owner become the ones above.
    BOOL present = FALSE, defaulted = FALSE;
    PACL acl = nullptr;
    PSID owner = nullptr;
    ::GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted);
    SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
    // The SID of the administrators group, which becomes the owner: an owner may rewrite a
    // folder's rights whatever they say, so a former one must not stay.
    if (::AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                                   &owner)) {
      std::wstring name = pcSet.wstring();
      // PROTECTED_DACL_SECURITY_INFORMATION stops rights from being inherited from the parent. The
      // call returns its error code, which is why Failure is given it below.
      const DWORD code = ::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                                 DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION |
                                                     OWNER_SECURITY_INFORMATION,
                                                 owner, nullptr, acl, nullptr);
      ::FreeSid(owner);
      if (code != ERROR_SUCCESS)
        failure = Failure(PcCopyCannotWrite, "Práva složky „" + Utf8FromPath(pcSet) + "“ nelze nastavit", code);
    }
  }
  ::LocalFree(descriptor);
  return failure;
}

// Writes beside path under a temporary name (".7.jpg.1234.zapis" for 7.jpg in process 1234) and
// then moves it over path, so a write that fails half way leaves the old file in place.
std::optional<TPcCopyFailure> WriteFile(const fs::path& path, const std::string& bytes, const std::string& name) {
  const fs::path temporary = path.parent_path() / (L"." + path.filename().wstring() + L"." +
                                                   std::to_wstring(::GetCurrentProcessId()) + L".zapis");
  {
    // Opened without sharing, so it must be closed before the move; the inner block ends its life
    // there.
    THandle out(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    DWORD wrote = 0;
    if (!out.IsOpen() || !::WriteFile(out.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) ||
        wrote != bytes.size() || !::FlushFileBuffers(out.Get())) {
      TPcCopyFailure failure = Failure(PcCopyCannotWrite, "Soubor „" + name + "“ nelze zapsat");
      ::DeleteFileW(temporary.c_str());
      return failure;
    }
  }
  if (!::MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    // Taken before DeleteFileW, which may change the last error.
    TPcCopyFailure failure = Failure(PcCopyCannotWrite, "Soubor „" + name + "“ nelze zapsat");
    ::DeleteFileW(temporary.c_str());
    return failure;
  }
  return std::nullopt;
}

// PreparePcSet has to come first, because the folders and files made afterwards inherit the rights
// it sets. The loop stops at the first failure; files already replaced or deleted stay so.
std::optional<TPcCopyFailure> WriteSet(const std::vector<TSetFile>& files) {
  const fs::path pcSet = PcSetFolder();
  if (pcSet.empty())
    return TPcCopyFailure{PcCopyCannotWrite, "Systém neuvádí složku ProgramData."};
  if (std::optional<TPcCopyFailure> failure = PreparePcSet(pcSet))
    return failure;
  for (const TSetFile& file : files) {
    // The link check stands before both branches, so it covers deleting as well as writing.
    const fs::path path = pcSet / PathFromUtf8(file.Name);
    if (std::optional<TPcCopyFailure> failure = RefuseLinks(pcSet, file.Name, PcCopyCannotWrite))
      return failure;
    if (!file.Bytes) {
      if (KindOf(path) == TKind::File && !::DeleteFileW(path.c_str()))
        return Failure(PcCopyCannotWrite, "Soubor „" + file.Name + "“, který sada nemá, nelze odstranit");
      continue;
    }
    // Made inside the PC's set, so they inherit its rights.
    fs::path folder = pcSet;
    // CreateDirectoryW makes one level at a time: for "obr/3/7.jpg" first obr, then obr/3. A level
    // that exists already is kept.
    for (const fs::path& part : fs::path(file.Name).parent_path()) {
      folder /= part;
      if (!::CreateDirectoryW(folder.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
        return Failure(PcCopyCannotWrite, "Složku pro „" + file.Name + "“ nelze vytvořit");
    }
    if (std::optional<TPcCopyFailure> failure = WriteFile(path, *file.Bytes, file.Name))
      return failure;
  }
  return std::nullopt;
}

} // namespace

std::variant<std::vector<TSetFile>, TPcCopyFailure> ReadSetFiles(const fs::path& set) { return ReadSet(set); }

std::optional<TPcCopyFailure> WritePcSetFiles(const std::vector<TSetFile>& files) { return WriteSet(files); }
