#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/async/Wait.h"

namespace engine {

/// Finds files under the asset folders. An address is a file's path below its kind's folder, without the extension;
/// leading folders may be left out as long as only one file matches: "Vfx/Puff" finds templates/effects/Vfx/Puff.yaml.
/// The folders are searched in the order of ApplicationSettings::assetFolders, and listed once a run, at the first
/// look-up: a file written later is not seen until the next application.
namespace AssetFiles {

bool Exists(std::string_view folder, std::string_view address);
/// Throws a DataError when no file matches, or several do.
std::filesystem::path Locate(std::string_view folder, std::string_view address);
/// The full addresses in a folder, sorted.
std::vector<std::string> List(std::string_view folder);
/// The text of a file named by its path below the asset folder; none when it is missing or the path leads outside.
std::optional<std::string> ReadText(std::string_view path);
/// Fails `node` unless its text is the address of exactly one file.
void CheckAddress(std::string_view folder, const Node& node);

}  // namespace AssetFiles

namespace detail {
using AssetReader = std::shared_ptr<void> (*)(const std::filesystem::path& file);
std::shared_ptr<void> CachedAsset(std::string_view folder, std::string_view address, AssetReader read);
}  // namespace detail

/// A shared asset, named by its address and read on first use. Everybody gets the same T, for the whole run.
///
/// T lies in assets/data unless it has `static constexpr std::string_view kFolder`. It is read from YAML through its
/// DESIGNER_FIELDS unless it has `static std::shared_ptr<T> FromFile(const std::filesystem::path&)`.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string address) : address(std::move(address)) {}
    /// Wraps a value made at run time.
    explicit Asset(std::shared_ptr<T> value) : value(std::move(value)) {}

    static Asset FromData(const Node& node) {
        if (node.IsNull()) return {};
        AssetFiles::CheckAddress(Folder(), node);
        return Asset(node.Text());
    }
    static constexpr std::string_view Folder() {
        if constexpr (requires { T::kFolder; }) return T::kFolder;
        return "data";
    }

    explicit operator bool() const { return value || !address.empty(); }
    const std::string& Address() const { return address; }

    /// Null for an empty asset; throws a DataError for a faulty one.
    const std::shared_ptr<T>& Shared() const {
        if (!value && *this) value = std::static_pointer_cast<T>(detail::CachedAsset(Folder(), address, &Read));
        return value;
    }
    T* Get() const { return Shared().get(); }
    T* operator->() const {
        if (!*this) ThrowEmptyRef(TypeName<T>());
        return Get();
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Asset& other) const { return Get() == other.Get(); }

private:
    static std::shared_ptr<void> Read(const std::filesystem::path& file) {
        if constexpr (requires { T::FromFile(file); }) {
            return T::FromFile(file);
        } else {
            auto asset = std::make_shared<T>();
            Codec<T>::Read(*asset, Node::Load(file), nullptr);
            return asset;
        }
    }

    std::string address;
    mutable std::shared_ptr<T> value;
};

/// Reads an asset on a later frame.
template <class T>
Task<std::shared_ptr<T>> LoadAsset(std::string address) {
    co_await NextLoads();
    co_return Asset<T>(address).Shared();
}

}  // namespace engine
