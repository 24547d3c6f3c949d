#include <fmt/format.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/Asset.h"
#include "engine/base/Static.h"
#include "engine/scene/Application.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

/// The files of each kind's folder, listed once a run: looking an address up must not walk the disk each time.
class AssetIndex {
public:
    struct File {
        std::string address;  ///< the path below the kind's folder, without extension
        fs::path path;
    };

    /// Remembered, as every template field of every object looks its address up.
    std::vector<const File*>& MatchesOf(std::string_view folder, std::string_view address) {
        const std::string key = fmt::format("{}:{}", folder, address);
        const auto known = matches.find(key);
        return known != matches.end() ? known->second : matches[key] = FindMatches(folder, address);
    }

    const std::vector<File>& FilesIn(std::string_view folder) {
        const auto known = byFolder.find(folder);
        if (known != byFolder.end()) return known->second;
        return byFolder.emplace(std::string(folder), Scan(folder)).first->second;
    }

private:
    static std::vector<File> Scan(std::string_view folder) {
        std::vector<File> files;
        std::set<std::string> seen;
        // A file of an earlier folder hides the one with the same path in a later folder.
        for (const fs::path& top : Application::Current().Settings().assetFolders) {
            const fs::path kind = top / folder;
            std::error_code error;
            if (!fs::is_directory(kind, error)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(kind, error)) {
                if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
                const fs::path relative = entry.path().lexically_relative(kind);
                if (!seen.insert(relative.generic_string()).second) continue;
                files.push_back({fs::path(relative).replace_extension().generic_string(), entry.path()});
            }
        }
        std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.address < b.address; });
        return files;
    }

    /// The files that an address may mean: the one of that exact path, or else those whose path ends with it.
    std::vector<const File*> FindMatches(std::string_view folder, std::string_view address) {
        std::vector<const File*> exact;
        std::vector<const File*> below;
        if (address.empty()) return {};
        const std::string tail = fmt::format("/{}", address);
        for (const File& file : FilesIn(folder)) {
            if (file.address == address) exact.push_back(&file);
            if (file.address.ends_with(tail)) below.push_back(&file);
        }
        return exact.empty() ? below : exact;
    }

    std::map<std::string, std::vector<File>, std::less<>> byFolder;
    std::map<std::string, std::vector<const File*>, std::less<>> matches;
};

const std::vector<const AssetIndex::File*>& Matches(std::string_view folder, std::string_view address) {
    return Service<AssetIndex>().MatchesOf(folder, address);
}

class AssetCache {
public:
    std::map<std::string, std::shared_ptr<void>, std::less<>> assets;
    /// Assets being read, so that one whose reading asks for itself fails instead of recursing.
    std::set<std::string, std::less<>> reading;
};

}  // namespace

namespace AssetFiles {

bool Exists(std::string_view folder, std::string_view address) { return Matches(folder, address).size() == 1; }

std::filesystem::path Locate(std::string_view folder, std::string_view address) {
    const auto& matches = Matches(folder, address);
    if (matches.size() == 1) return matches[0]->path;
    if (matches.empty()) throw DataError(fmt::format("there is no file '{}' in {}", address, folder));
    std::string addresses;
    for (const AssetIndex::File* file : matches)
        addresses += fmt::format("{}{}", addresses.empty() ? "" : ", ", file->address);
    throw DataError(fmt::format("'{}' could be any of {} in {}: write more of its path", address, addresses, folder));
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> addresses;
    for (const AssetIndex::File& file : Service<AssetIndex>().FilesIn(folder)) {
        if (addresses.empty() || addresses.back() != file.address) addresses.push_back(file.address);
    }
    return addresses;
}

std::optional<std::string> ReadText(std::string_view path) {
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || relative.has_root_name() || *relative.begin() == "..") {
        return std::nullopt;
    }
    for (const fs::path& top : Application::Current().Settings().assetFolders) {
        std::error_code error;
        const fs::path file = fs::weakly_canonical(top / relative, error);
        if (error || !fs::is_regular_file(file, error)) continue;
        // A link inside the folder may still point out of it.
        const fs::path inside = fs::weakly_canonical(top, error);
        const auto [end, rest] = std::mismatch(inside.begin(), inside.end(), file.begin(), file.end());
        if (end != inside.end()) continue;
        std::ifstream stream(file, std::ios::binary);
        if (!stream) continue;
        std::stringstream text;
        text << stream.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

void CheckAddress(std::string_view folder, const Node& node) {
    try {
        Locate(folder, node.Text());
    } catch (const DataError& error) {
        node.Fail(error.what());
    }
}

}  // namespace AssetFiles

namespace detail {

std::shared_ptr<void> CachedAsset(std::string_view folder, std::string_view address, AssetReader read) {
    AssetCache& cache = Service<AssetCache>();
    // One file may be read as two kinds of asset, such as a picture for models and a sprite for the interface: the
    // reader is part of the key, so that neither is taken for the other.
    const std::string key = fmt::format("{}:{}:{}", folder, AssetFiles::Locate(folder, address).generic_string(),
                                        reinterpret_cast<std::uintptr_t>(read));
    if (const auto known = cache.assets.find(key); known != cache.assets.end()) return known->second;
    if (!cache.reading.insert(key).second) {
        throw DataError(fmt::format("{} '{}' needs itself to be read", folder, address));
    }
    std::shared_ptr<void> asset;
    try {
        asset = read(AssetFiles::Locate(folder, address));
    } catch (...) {
        cache.reading.erase(key);
        throw;
    }
    cache.reading.erase(key);
    return cache.assets[key] = std::move(asset);
}

}  // namespace detail

}  // namespace engine
