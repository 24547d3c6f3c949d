#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/assets/TypeRegistry.h"

/// A folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }
    /// Writes a file below the folder, making the folders on the way.
    void Write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path path;
};

/// Lets the running test log an error line that contains `text`, and fails it when none comes.
/// Any other error line fails the test.
void ExpectError(std::string text);

/// An application with the engine's types and the shipped assets, but no game in it. For game types, call
/// `AddAllTypes(sandbox.Types())`.
class Sandbox {
public:
    static constexpr float kFrame = 1.0f / 30;

    /// Asset files, by their path below assets/, to lay over the shipped ones.
    using Files = std::vector<std::pair<std::string, std::string>>;
    explicit Sandbox(const Files& files = {});

    engine::Application& App() { return *application; }
    engine::TypeRegistry& Types() { return engine::Service<engine::TypeRegistry>(); }
    const std::filesystem::path& DataFolder() const { return data.Path(); }

    /// Makes an object in the active scene from the YAML of a template.
    engine::Object& Spawn(const std::string& yaml, engine::Object* parent = nullptr);

    void RunFrames(int count = 1);
    void Run(float seconds);
    /// False when the condition did not come to hold in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Destroys the application, without a flush, and makes a new one on the same data folder.
    void Restart();

private:
    TempFolder assets;
    TempFolder data;
    std::optional<engine::Application> application;
};
