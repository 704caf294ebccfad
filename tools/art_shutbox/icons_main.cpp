// art_icons <outdir>   writes the desktop's icons, drawn at each size from the window icon's shapes,
//                      as <outdir>/<n>x<n>/apps/<application id>.png

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/app_id.h"
#include "tools/art_shutbox/front.h"
#include "tools/gfx/png.h"

// The first argument must not start with '-', so an output folder that looks like an option is
// refused with a usage message and exit code 2.
int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: art_icons <outdir>\n");
    return 2;
  }
  bool ok = true;
  // Seven sizes, each written as <outdir>/<n>x<n>/apps/<application id>.png; for example, 48 gives
  // 48x48/apps.
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string n = std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / (n + "x" + n) / "apps";
    std::error_code error;
    // This uses the error_code form, so a folder that cannot be made does not throw here; the
    // failure shows up as WritePng returning false.
    std::filesystem::create_directories(folder, error);
    // The call comes before "&& ok", so every size is still attempted after one fails.
    ok = dakto::gfx::WritePng((folder / (std::string(dakto::kAppId) + ".png")).string(),
                              dakto::art::DrawIcon(size)) &&
         ok;
  }
  if (!ok) std::fprintf(stderr, "art_icons: could not write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
