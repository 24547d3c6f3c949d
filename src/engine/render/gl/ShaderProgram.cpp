/*
 * Builds a GL program from two shader bodies and passes uniforms to it. The constructor compiles
 * both stages and links them, and leaves `program` at 0 when a stage or the link fails. The
 * setters look their uniform up through Location and write to whichever program is in use, so Use
 * has to come before them.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <fmt/core.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/Log.h"

namespace engine {

namespace {

// GLSL ES wants `#version` before anything else, so this goes ahead of the defines. Fragment
// shaders have no default float precision and would not compile without one.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr GLsizei kLogLength = 4096;

GLuint Compile(GLenum stage, std::string_view defines, std::string_view body) {
    // The line break after the defines lets a body start with a `#` directive, which must stand on
    // a line of its own.
    const std::string source = fmt::format("{}{}\n{}", kHeader, defines, body);
    const char* text = source.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[kLogLength] = {};
        glGetShaderInfoLog(shader, kLogLength, nullptr, log);
        Log::Error(fmt::format("a {} shader does not compile ({}): {}",
                               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", defines, log));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view defines, std::string_view vertex, std::string_view fragment) {
    // Both stages compile before either result is looked at, so one run logs the faults of both.
    GLuint vertexShader = Compile(GL_VERTEX_SHADER, defines, vertex);
    GLuint fragmentShader = Compile(GL_FRAGMENT_SHADER, defines, fragment);
    if (vertexShader && fragmentShader) {
        program = glCreateProgram();
        glAttachShader(program, vertexShader);
        glAttachShader(program, fragmentShader);
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            char log[kLogLength] = {};
            glGetProgramInfoLog(program, kLogLength, nullptr, log);
            Log::Error(fmt::format("a shader program does not link ({}): {}", defines, log));
            glDeleteProgram(program);
            program = 0;
        }
    }
    // GL keeps an attached shader until its program goes, so this only gives up our hold on it; a
    // stage whose partner failed is freed at once.
    if (vertexShader) glDeleteShader(vertexShader);
    if (fragmentShader) glDeleteShader(fragmentShader);
}

ShaderProgram::~ShaderProgram() {
    if (program) glDeleteProgram(program);
}

GLint ShaderProgram::Location(const char* name) {
    auto found = locations.find(name);
    if (found != locations.end()) return found->second;
    // A missing uniform gives -1, which is cached like any other location and which glUniform
    // ignores.
    const GLint location = program ? glGetUniformLocation(program, name) : -1;
    locations.emplace(name, location);
    return location;
}

void ShaderProgram::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void ShaderProgram::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void ShaderProgram::Set(const char* name, Vec2 value) { glUniform2fv(Location(name), 1, glm::value_ptr(value)); }
void ShaderProgram::Set(const char* name, Vec3 value) { glUniform3fv(Location(name), 1, glm::value_ptr(value)); }
void ShaderProgram::Set(const char* name, Vec4 value) { glUniform4fv(Location(name), 1, glm::value_ptr(value)); }
void ShaderProgram::Set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::SetArray(const char* name, const Vec4* values, int count) {
    // `values[0]` may only be touched when there is at least one element.
    if (count > 0) glUniform4fv(Location(name), count, glm::value_ptr(values[0]));
}

}  // namespace engine
