#pragma once

// The operating mode a tuning sets, chosen from the frequency by the built-in band plan.

namespace veluna {

enum class CatMode { None, Cw, Lsb, Usb };

// The mode for a frequency in kHz; None outside the bands of the plan (then only the frequency is sent).
CatMode CatModeForFrequency(double kHz);

} // namespace veluna
