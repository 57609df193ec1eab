#pragma once
// Small files the platform tests make for themselves, and a headless platform per test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/system/system.h"

namespace fixtures {

// A fresh folder under the system's temporary folder, removed with the object.
struct temp_folder {
    std::filesystem::path path;
    temp_folder()
    {
        static int count = 0;
        path = std::filesystem::temp_directory_path() /
               ("lhdemo-platform-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~temp_folder()
    {
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(path, ignored);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

inline void put_le(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline void write_bytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A 32-bit BMP (BI_RGB, bottom-up) of ARGB pixels given row by row from the top. The alpha byte
// is kept by SDL's loader as long as some pixel's alpha is not zero.
inline void write_bmp(const std::string& path, int w, int h, const std::vector<uint32_t>& argb)
{
    std::string out = "BM";
    uint32_t image_bytes = static_cast<uint32_t>(w * h * 4);
    put_le(out, 14 + 40 + image_bytes, 4);
    put_le(out, 0, 4);
    put_le(out, 14 + 40, 4);
    put_le(out, 40, 4);
    put_le(out, static_cast<uint32_t>(w), 4);
    put_le(out, static_cast<uint32_t>(h), 4);
    put_le(out, 1, 2);
    put_le(out, 32, 2);
    put_le(out, 0, 4);  // BI_RGB
    put_le(out, image_bytes, 4);
    put_le(out, 2835, 4);
    put_le(out, 2835, 4);
    put_le(out, 0, 4);
    put_le(out, 0, 4);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x)
            put_le(out, argb[static_cast<size_t>(y * w + x)], 4);  // B G R A
    write_bytes(path, out);
}

// A silent 16-bit mono WAV at 44100 Hz lasting `ms` milliseconds.
inline void write_wav(const std::string& path, int ms)
{
    uint32_t frames = static_cast<uint32_t>(44100LL * ms / 1000);
    uint32_t data = frames * 2;
    std::string out = "RIFF";
    put_le(out, 36 + data, 4);
    out += "WAVEfmt ";
    put_le(out, 16, 4);
    put_le(out, 1, 2);  // PCM
    put_le(out, 1, 2);  // mono
    put_le(out, 44100, 4);
    put_le(out, 88200, 4);  // bytes per second
    put_le(out, 2, 2);      // bytes per frame
    put_le(out, 16, 2);
    out += "data";
    put_le(out, data, 4);
    out.append(data, '\0');
    write_bytes(path, out);
}

// Starts the platform headless for each test and stops it after.
struct simulated_platform : testing::Test {
    void SetUp() override { platform::start_platform(platform::run_mode::simulation); }
    void TearDown() override { platform::stop_platform(); }
};

// The same, shown as the parameter names: "dummy" for SDL's dummy window, its surface shown the
// frame; "offscreen" for OpenGL headless (through EGL), a texture of the OpenGL renderer shown the
// frame (skipped where EGL offers none).
class on_each_renderer : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        saved_driver = saved("SDL_VIDEODRIVER");
        saved_renderer = saved("SDL_RENDER_DRIVER");
        if (std::string(GetParam()) == "offscreen") {
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            ::setenv("SDL_RENDER_DRIVER", "opengl", 1);
        } else {
            ::unsetenv("SDL_VIDEODRIVER");
            ::unsetenv("SDL_RENDER_DRIVER");
        }
        platform::start_platform(platform::run_mode::simulation);
        if (std::string(GetParam()) == "offscreen") {
            if (platform::show_way() != "opengl")
                GTEST_SKIP() << "no OpenGL renderer through the offscreen driver here (frames shown \""
                             << platform::show_way() << "\")";
        }
    }

    void TearDown() override
    {
        platform::stop_platform();
        restore("SDL_VIDEODRIVER", saved_driver);
        restore("SDL_RENDER_DRIVER", saved_renderer);
    }

private:
    static std::optional<std::string> saved(const char* name)
    {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    std::optional<std::string> saved_driver, saved_renderer;
};

inline std::string renderer_case_name(const testing::TestParamInfo<const char*>& info) { return info.param; }

}  // namespace fixtures
