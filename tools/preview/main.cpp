// Draws one model, clip or interface template alone and writes it as PNG: for icons, and for whoever authors one to
// look at it.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "preview/Preview.h"

int main(int argc, char** argv) {
    CLI::App options{"Draws a model, a clip or a template of the assets alone, as PNG", "preview"};
    preview::Request request;
    std::filesystem::path file;
    options.add_option("address", request.address, "A model, a clip or a template")->required();
    options.add_option("picture", file, "The PNG to write")->required();
    options.add_option("--turn", request.turn, "Degrees about the vertical, from the front")->capture_default_str();
    options.add_option("--time", request.time, "Seconds of play before the picture")->capture_default_str();
    options.add_option("--figure", request.figure, "For a clip: the template of the figure it moves");
    CLI11_PARSE(options, argc, argv);

    std::string why;
    if (!preview::Render(request, file, why)) {
        fmt::print(stderr, "preview: {}\n", why);
        return 1;
    }
    return 0;
}
