#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/render/gl/Gl.h"

namespace engine {

/// A linked GLSL ES 3.00 program. A source that does not compile is logged with its messages and leaves the program
/// empty, so that a faulty shader draws nothing instead of stopping the game.
class ShaderProgram {
public:
    /// `defines` go between the version line and both sources.
    ShaderProgram(std::string_view defines, std::string_view vertex, std::string_view fragment);
    ShaderProgram(const ShaderProgram&) = delete;
    ~ShaderProgram();

    bool IsValid() const { return program != 0; }
    void Use() const { glUseProgram(program); }

    /// The setters ignore a uniform the program does not have, as the compiler may drop unused ones.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Vec4 value);
    void Set(const char* name, const Mat4& value);
    void SetArray(const char* name, const Vec4* values, int count);

private:
    GLint Location(const char* name);

    GLuint program = 0;
    std::unordered_map<std::string, GLint> locations;
};

}  // namespace engine
