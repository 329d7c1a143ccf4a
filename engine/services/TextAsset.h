#pragma once
// A file of the assets folder read whole: its name (the file name without
// extension) and its contents, as text or bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, std::string contents) : assetName(std::move(name)), data(std::move(contents)) {}

    const std::string& name() const { return assetName; }
    const std::string& text() const { return data; }
    std::vector<std::uint8_t> bytes() const { return {data.begin(), data.end()}; }

private:
    std::string assetName;
    std::string data;
};

} // namespace engine
