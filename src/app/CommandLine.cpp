/*
 * Turns the argument list into a ParseResult, using one static table that holds each option's
 * name, argument label, help text and a function that checks and stores its value.
 * ParseCommandLine walks the arguments once, looks each name up in that table and lets the entry
 * write into Options. It returns at the first bad argument, so rules about combinations of flags
 * run only after the whole list has parsed, which makes them independent of the order given. Usage
 * prints the same table, so a flag added there is both parsed and listed. Errors come back as text
 * in the result; nothing is printed or thrown here for a bad option.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>

#include "platform/prefs/Utf8.h"
#include "core/GameState.h"
#include "platform/DateTime.h"
#include "platform/Log.h"

namespace app {

namespace {

// Accepts decimal digits only: from_chars takes no leading space or sign for an unsigned type and
// reports overflow through ec. The p == end test rejects trailing text, so "12" passes but "12x"
// fails, although out has then already been set to 12.
bool ParseUnsigned(const std::string& text, uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

// The eof test demands that the number reach the end of the text: "1.5" passes, "1.5s" and "1.5 "
// do not. Zero, negative values and infinities fail too.
bool ParsePositive(const std::string& text, double& out) {
  std::istringstream in(text);
  in >> out;
  return in && in.eof() && std::isfinite(out) && out > 0;
}

struct Flag {
  const char* name;
  const char* argument;  // null for a switch
  const char* help;
  // Stores the value and returns false when it is unacceptable. It may write before it checks, so
  // the options are only meaningful when the parse reports no error. For a switch the string is
  // empty and the assignment itself yields the true that is returned.
  std::function<bool(Options&, const std::string&)> apply;
};

// Built on the first call and kept for the program's life, so pointers to its entries stay valid.
// The order here is the order of the help text.
const std::vector<Flag>& Flags() {
  static const std::vector<Flag> kFlags = {
      {"--headless", nullptr, "run without a window (tests, automation)",
       [](Options& o, const std::string&) { return o.headless = true; }},
      {"--realtime", nullptr, "headless: pace frames in real time instead of as fast as possible",
       [](Options& o, const std::string&) { return o.realtime = true; }},
      {"--scene", "NAME", "first scene to load (default Boot)",
       [](Options& o, const std::string& v) {
         o.scene = v;
         // An empty value can arrive as "--scene=" and is refused, as it is for the file and
         // directory flags below.
         return !v.empty();
       }},
      {"--frames", "N", "stop after N frames",
       [](Options& o, const std::string& v) {
         uint64_t n;
         if (!ParseUnsigned(v, n)) return false;
         o.frames = n;
         return true;
       }},
      {"--seconds", "S", "stop after S seconds of frame time",
       [](Options& o, const std::string& v) {
         double s;
         if (!ParsePositive(v, s)) return false;
         o.seconds = s;
         return true;
       }},
      {"--report", "FILE|-", "write a JSON report when the run ends (- for standard output)",
       [](Options& o, const std::string& v) {
         o.report = v;
         return !v.empty();
       }},
      {"--seed", "N", "seed of the random generator (default 0)",
       [](Options& o, const std::string& v) {
         // Tells an explicit "--seed 0" from the default, which is also 0.
         o.seedGiven = true;
         return ParseUnsigned(v, o.seed);
       }},
      {"--data-dir", "DIR", "where the profile, log and screenshots live (default $XDG_DATA_HOME/prankhouse)",
       [](Options& o, const std::string& v) {
         o.dataDir = v;
         return !v.empty();
       }},
      {"--content", "DIR", "content directory (default: share/prankhouse of the installed game, else the one it was built with)",
       [](Options& o, const std::string& v) {
         o.contentDir = v;
         return !v.empty();
       }},
      {"--log-level", "LEVEL", "debug, info, warning, error or off (default info)",
       [](Options& o, const std::string& v) {
         o.logLevel = v;
         // The level is parsed here only to check it; the options keep the text.
         return engine::Log::ParseLevel(v).has_value();
       }},
      {"--strict-content", nullptr, "treat any content error as fatal",
       [](Options& o, const std::string&) { return o.strictContent = true; }},
      {"--render-scale", "S", "scale of the 3D image against the window, 0.25 to 1 (default: the device's)",
       [](Options& o, const std::string& v) {
         double scale;
         if (!ParsePositive(v, scale) || scale < 0.25 || scale > 1) return false;
         o.renderScale = scale;
         return true;
       }},
      {"--script", "FILE", "play the steps of a script file through the player's input (ends the run when done)",
       [](Options& o, const std::string& v) {
         o.script = v;
         return !v.empty();
       }},
      {"--until-state", "NAME", "stop once the game state is NAME (exit 3 if --frames or --seconds end first)",
       [](Options& o, const std::string& v) {
         o.untilState = v;
         return engine::EnumFromName<game::GameState>(v).has_value();
       }},
      {"--level", "N", "boot, then start level N (0 tutorial, 1-19) from the main menu and play it",
       [](Options& o, const std::string& v) {
         uint64_t n;
         // Level 0 is valid, so the options hold an optional: its presence, not its value, says
         // that a level was asked for.
         if (!ParseUnsigned(v, n) || n > 19) return false;
         o.level = static_cast<int>(n);
         return true;
       }},
      {"--bot", nullptr, "with --level N: the autoplayer plays the level from its solution (content/bot/levelN.json)",
       [](Options& o, const std::string&) { return o.bot = true; }},
      {"--choose-level", "N", "like --level, but leave the objective panel's play button to the player",
       [](Options& o, const std::string& v) {
         uint64_t n;
         if (!ParseUnsigned(v, n) || n > 19) return false;
         o.level = static_cast<int>(n);
         o.pressPlay = false;
         return true;
       }},
      {"--offline", nullptr, "act as if the internet were not reachable",
       [](Options& o, const std::string&) { return o.offline = true; }},
      {"--frame-time", "S",
       "seconds of one game frame, 0.0001 to 0.333 (default 1/60; the desktop game runs the same fixed frames)",
       [](Options& o, const std::string& v) {
         // Longer frames would be cut to the engine's longest step, not run as asked.
         return ParsePositive(v, o.frameTime) && o.frameTime >= 1e-4 && o.frameTime <= 1.0 / 3.0 + 1e-9;
       }},
      {"--windowed", "WxH", "window size in pixels (default 1280x720)",
       [](Options& o, const std::string& v) {
         const size_t x = v.find('x');
         uint64_t w, h;
         // "1280x720" splits at the first x into 1280 and 720; "1280x720x2" fails because "720x2"
         // is not a number. w and h are read only once both parses have succeeded, and the upper
         // bound keeps the casts to int lossless.
         if (x == std::string::npos || !ParseUnsigned(v.substr(0, x), w) || !ParseUnsigned(v.substr(x + 1), h) ||
             w < 64 || h < 64 || w > 16384 || h > 16384)
           return false;
         o.windowWidth = static_cast<int>(w);
         o.windowHeight = static_cast<int>(h);
         // With both --windowed and --fullscreen, the later one on the command line wins.
         o.fullscreen = false;
         return true;
       }},
      {"--fullscreen", nullptr, "start in full screen (F11 toggles)",
       [](Options& o, const std::string&) { return o.fullscreen = true; }},
      {"--record", "FILE", "write the input of every frame and a state hash every second to FILE (docs/recordings.md)",
       [](Options& o, const std::string& v) {
         o.record = v;
         return !v.empty();
       }},
      {"--replay", "FILE", "play a recording back; exit 1 naming the first frame whose state differs",
       [](Options& o, const std::string& v) {
         o.replay = v;
         return !v.empty();
       }},
      {"--clock", "UTC", "start the wall clock at this instant (2027-01-01T12:00:00Z) instead of the device's time",
       [](Options& o, const std::string& v) {
         o.clock = v;
         return engine::ParseIsoUtc(v).has_value();
       }},
      {"--screenshot", "FILE", "save a PNG of the last frame (--frames N: of frame N) and exit",
       [](Options& o, const std::string& v) {
         o.screenshot = v;
         return !v.empty();
       }},
  };
  return kFlags;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  std::vector<std::string> given;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Splits at the first '=' only, so "--report=a=b" gives the value "a=b". An optional keeps
    // "--report=" (an empty value) apart from "--report" (the value is the next argument).
    if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    // Parsing continues after help, so a later bad argument can still set an error alongside it.
    if (name == "--help" || name == "-h") {
      result.help = true;
      continue;
    }
    if (name == "--version") {
      if (inlineValue) {
        result.error = "--version takes no value";
        return result;
      }
      result.version = true;
      continue;
    }
    const Flag* flag = nullptr;
    for (const Flag& f : Flags())
      if (name == f.name) flag = &f;
    if (!flag) {
      result.error = "unknown option " + engine::utf8::Printable(args[i]);
      return result;
    }
    std::string value;
    if (flag->argument) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        // The next argument is consumed whatever it looks like, which lets "-" through as the
        // value of --report. Advancing i keeps it from being read as an option itself.
        value = args[++i];
      } else {
        result.error = std::string(flag->name) + " needs " + flag->argument;
        return result;
      }
    } else if (inlineValue) {
      result.error = std::string(flag->name) + " takes no value";
      return result;
    }
    // Names are recorded because the options alone cannot show that a flag was given with its
    // default value, such as "--scene Boot".
    given.push_back(flag->name);
    if (!flag->apply(result.options, value)) {
      result.error = "bad value for " + std::string(flag->name) + ": " + engine::utf8::Printable(value);
      return result;
    }
  }
  // A replay starts as the recording says and takes no other input.
  if (result.options.replay) {
    // The error names the first conflict in this list's order, not the command line's.
    for (const char* fixed : {"--script", "--bot", "--seed", "--scene", "--level", "--frame-time", "--clock", "--offline"})
      if (std::find(given.begin(), given.end(), fixed) != given.end()) {
        result.error = std::string("--replay takes its input and its start from the recording; it cannot be used with ") +
                       fixed;
        return result;
      }
  }
  // A headless run draws nothing, so there would be no picture to save.
  if (result.options.screenshot && (result.options.headless || result.options.realtime))
    result.error = "--screenshot needs the desktop game's window; it cannot be used with --headless or --realtime";
  // The empty checks keep an earlier message from being overwritten.
  if (result.error.empty() && result.options.bot && !result.options.level)
    result.error = "--bot needs --level N: the autoplayer plays one level";
  else if (result.error.empty() && result.options.bot && result.options.script)
    result.error = "--bot and --script both drive the player; give one of them";
  return result;
}

// Option names are padded to 24 columns, so help text starts after 27 characters (2 + 24 + 1); a
// longer name would still get one space.
std::string Usage() {
  std::ostringstream out;
  out << "usage: prankhouse [options]\n\n"
         "A first-person stealth-prank game. Without --headless it opens the desktop game.\n\noptions:\n";
  for (const Flag& f : Flags()) {
    std::string left = std::string(f.name) + (f.argument ? std::string(" ") + f.argument : "");
    out << "  " << left;
    for (size_t pad = left.size(); pad < 24; ++pad) out << ' ';
    out << ' ' << f.help << '\n';
  }
  // These two are handled directly in ParseCommandLine and have no table entry, so their lines are
  // written and aligned by hand.
  out << "  --version                print the version and exit\n";
  out << "  --help                   show this text\n";
  return out.str();
}

}  // namespace app
