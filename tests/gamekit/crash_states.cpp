/*
 * Works out which folder contents a crash could leave behind at each point in a list of file
 * changes. Model keeps file contents in inodes_ and changes to names in the log entries_, because
 * the two become durable separately. crashStates runs the changes in order, and after each one
 * crashes() replays the log from start_ with every choice of unsynced entries left out. readFolder
 * and buildFolder turn a real folder into a FolderState and back.
 */
#include "crash_states.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace disktest {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Gives "" for a top-level name, which is how Names spells the root folder.
std::string parentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// A file's contents: what is durable and what was written since.
struct Inode {
  Bytes durable;
  Bytes written;
};

// A change to a folder's entries, and whether a sync of that folder has
// made it durable.
struct EntryChange {
  Change kind;
  std::string path, to;
  int inode = -1;  // Create
  bool durable = false;
};

// The names of a folder tree: folders, and files naming inodes.
struct Names {
  std::set<std::string> folders{""};
  std::map<std::string, int> files;

  bool hasFolder(const std::string& path) const { return folders.count(path) != 0; }

  // A change whose source or parent folder is missing does nothing. Replays need this: if the
  // making of folder a was lost, creating a/f has no place to go.
  void apply(const EntryChange& change) {
    switch (change.kind) {
      case Change::Create:
        if (hasFolder(parentOf(change.path))) files[change.path] = change.inode;
        break;
      case Change::MakeFolder:
        if (hasFolder(parentOf(change.path))) folders.insert(change.path);
        break;
      case Change::Rename:
      case Change::Link: {
        auto from = files.find(change.path);
        if (from == files.end() || !hasFolder(parentOf(change.to))) break;
        // Read before the erase, which invalidates the iterator. A link keeps the old name, so
        // both names then share one inode.
        const int inode = from->second;
        if (change.kind == Change::Rename) files.erase(from);
        files[change.to] = inode;
        break;
      }
      case Change::Unlink: files.erase(change.path); break;
      default: break;
    }
  }
};

// Runs the changes one by one, keeping what a crash at each point sees.
class Model {
 public:
  explicit Model(const FolderState& before) {
    live_.folders.insert(before.folders.begin(), before.folders.end());
    for (const auto& [path, bytes] : before.files) {
      // The inode's number is its index in inodes_. Inodes are not removed, even on unlink, so the
      // numbers held in the log stay valid.
      live_.files[path] = static_cast<int>(inodes_.size());
      inodes_.push_back({bytes, bytes});
    }
    start_ = live_;
  }

  void run(const FileChange& change) {
    switch (change.kind) {
      case Change::Create: create(change); break;
      // A write appends to the file's end.
      case Change::Write: inodeOf(change.path).written.insert(inodeOf(change.path).written.end(), change.bytes.begin(),
                                                              change.bytes.end());
        break;
      // Makes the contents durable but not the name: a synced new file can still vanish until its
      // folder is synced.
      case Change::Sync: inodeOf(change.path).durable = inodeOf(change.path).written; break;
      case Change::SyncFolder:
        for (EntryChange& entry : entries_) {
          // A rename or link counts as a change to the target's folder: moving a/f to b/f becomes
          // durable with a sync of b, not of a.
          if (parentOf(entry.kind == Change::Rename || entry.kind == Change::Link ? entry.to : entry.path) ==
              change.path) {
            entry.durable = true;
          }
        }
        break;
      default:
        entries_.push_back({change.kind, change.path, change.to});
        live_.apply(entries_.back());
        break;
    }
  }

  std::set<FolderState> crashes() const {
    std::vector<size_t> pending;
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (!entries_[i].durable) pending.push_back(i);
    }
    // Caps the loop at 2^20 subsets, each a full replay, and keeps the shift below within 32 bits.
    if (pending.size() > 20) throw std::runtime_error("too many unsynced changes to enumerate");
    std::set<FolderState> states;
    // Each bit of kept decides one pending entry. With two pending, 0 drops both, 1 keeps the
    // first, 2 the second and 3 both. Durable entries apply in every replay, and log order is kept
    // throughout.
    for (uint32_t kept = 0; kept < (1u << pending.size()); ++kept) {
      Names names = start_;
      size_t next = 0;
      for (size_t i = 0; i < entries_.size(); ++i) {
        const bool isPending = next < pending.size() && pending[next] == i;
        const bool applies = !isPending || (kept >> next & 1u) != 0;
        if (isPending) ++next;
        if (applies) names.apply(entries_[i]);
      }
      addContents(names, &states);
    }
    return states;
  }

 private:
  void create(const FileChange& change) {
    auto there = live_.files.find(change.path);
    if (there != live_.files.end()) {
      // Only the written bytes go; the durable ones can still come back after a crash until the
      // next sync.
      if (change.truncates) inodes_[there->second].written.clear();
      return;
    }
    // The index is taken before the push below, so it names the new, empty inode.
    EntryChange entry{Change::Create, change.path, "", static_cast<int>(inodes_.size())};
    inodes_.push_back({});
    entries_.push_back(entry);
    live_.apply(entry);
  }

  Inode& inodeOf(const std::string& path) {
    // Looks in the live names, so after a rename a change must use the new path.
    auto there = live_.files.find(path);
    if (there == live_.files.end()) throw std::runtime_error("a change to a file that is not there: " + path);
    return inodes_[there->second];
  }

  // What a file may hold after a crash: its durable bytes, or any prefix
  // of what was written since they were (a truncation included).
  std::vector<Bytes> contentsOf(int inode) const {
    const Inode& file = inodes_[inode];
    std::vector<Bytes> options{file.durable};
    if (file.written == file.durable) return options;
    for (size_t n = 0; n <= file.written.size(); ++n) {
      Bytes prefix(file.written.begin(), file.written.begin() + static_cast<std::ptrdiff_t>(n));
      // Skips the prefix already listed. Durable "ab" with written "abc" gives "ab", "", "a" and
      // "abc".
      if (prefix != file.durable) options.push_back(std::move(prefix));
    }
    return options;
  }

  // Every choice of contents for the files the names hold.
  void addContents(const Names& names, std::set<FolderState>* states) const {
    std::vector<std::pair<std::string, std::vector<Bytes>>> choices;
    for (const auto& [path, inode] : names.files) choices.emplace_back(path, contentsOf(inode));
    std::vector<size_t> pick(choices.size(), 0);
    for (;;) {
      FolderState state;
      state.folders = names.folders;
      state.folders.erase("");
      for (size_t i = 0; i < choices.size(); ++i) state.files[choices[i].first] = choices[i].second[pick[i]];
      states->insert(std::move(state));
      // Counts pick up like an odometer: a position that reaches its number of options returns to
      // 0 and carries to the next. Files with 2 and 3 options give 6 states. Running off the end
      // means all were visited; with no files that happens after one state.
      size_t i = 0;
      while (i < pick.size() && ++pick[i] == choices[i].second.size()) pick[i++] = 0;
      if (i == pick.size()) return;
    }
  }

  std::vector<Inode> inodes_;
  std::vector<EntryChange> entries_;
  Names start_;
  Names live_;
};

}  // namespace

FolderState readFolder(const std::string& root) {
  FolderState state;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string path = fs::relative(entry.path(), root).generic_string();
    // Looks at the entry itself rather than a link's target, so symbolic links are left out of the
    // state.
    const fs::file_type type = entry.symlink_status().type();
    if (type == fs::file_type::directory) {
      state.folders.insert(path);
    } else if (type == fs::file_type::regular) {
      std::ifstream in(entry.path(), std::ios::binary);
      state.files[path] = Bytes(std::istreambuf_iterator<char>(in), {});
    }
  }
  return state;
}

void buildFolder(const FolderState& state, const std::string& root) {
  // Whatever root held before is deleted, so the result has nothing beyond the state.
  fs::remove_all(root);
  fs::create_directories(root);
  for (const std::string& folder : state.folders) fs::create_directories(fs::path(root) / folder);
  for (const auto& [path, bytes] : state.files) {
    std::ofstream out(fs::path(root) / path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

std::vector<std::set<FolderState>> crashStates(const FolderState& before, const std::vector<FileChange>& changes) {
  Model model(before);
  // The first point is a crash before any change, so the result has one more element than changes,
  // and element i follows the first i of them.
  std::vector<std::set<FolderState>> points{model.crashes()};
  for (const FileChange& change : changes) {
    model.run(change);
    points.push_back(model.crashes());
  }
  return points;
}

}  // namespace disktest
