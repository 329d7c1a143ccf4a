#pragma once
// Whether the development keys (Space wins, C loses) work: only in a
// development build, never in the shipped program.
namespace solitaire {

class DevelopmentKeys {
public:
    static bool Enabled();
};

} // namespace solitaire
