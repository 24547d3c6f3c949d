#pragma once

#include <memory>
#include <unordered_map>

namespace engine {

/// What the graphics card holds for shared assets, made on first use. An asset that ended and whose address was
/// reused by another is noticed through the weak pointer, and its upload made again.
template <class Source, class Upload>
class UploadCache {
public:
    template <class Make>
    Upload& Get(const std::shared_ptr<Source>& source, Make&& make) {
        Entry& entry = entries[source.get()];
        if (!entry.upload || entry.source.expired()) {
            entry.upload = make(*source);
            entry.source = source;
        }
        return *entry.upload;
    }
    void Clear() { entries.clear(); }

private:
    struct Entry {
        std::weak_ptr<Source> source;
        std::unique_ptr<Upload> upload;
    };
    std::unordered_map<const Source*, Entry> entries;
};

}  // namespace engine
