// The game's version text, shown in the log at start-up.
extern const char* const kZuiketsuVersion = "0.1.0";
