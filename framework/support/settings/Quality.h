#pragma once
// The low-end switch. Nothing sets it on its own: every device counts as
// high end unless a caller says otherwise.
namespace UniApplication {

class Quality {
public:
    static bool LowEnd() { return lowEndOverride; }
    static void SetLowEnd(bool value) { lowEndOverride = value; }
    static bool HighEnd() { return !lowEndOverride; }
    static void SetHighEnd(bool value) { lowEndOverride = !value; }

private:
    static inline bool lowEndOverride = false;
};

} // namespace UniApplication
