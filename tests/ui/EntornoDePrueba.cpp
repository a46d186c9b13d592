// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// Every GUI test process draws with the fonts the build installs, whatever others the machine
// has, and runs in a home of its own, new to it and removed when it ends normally: neither the
// user's settings and session bus nor what an earlier run left behind (fontconfig's cache,
// openbox's files, Qt's runtime folder) can change a verdict.  The programs it starts inherit
// both.  Set before main, so before Qt or fontconfig reads any of it.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

class CasaPropia {
 public:
  CasaPropia() {
    // A process that a test started again (a death test's child) stays in the test's home.
    const char* casa = std::getenv("HOME");
    if (casa != nullptr && std::string_view(casa).starts_with(VELMARAS_CASAS "/")) return;
    std::error_code error;
    std::filesystem::create_directories(VELMARAS_CASAS, error);
    std::string plantilla = VELMARAS_CASAS "/casa-XXXXXX";
    if (::mkdtemp(plantilla.data()) == nullptr) {
      std::perror(VELMARAS_CASAS);
      std::abort();
    }
    Carpeta_ = plantilla;
    Fijar("HOME", Carpeta_);
    Fijar("XDG_CONFIG_HOME", Carpeta_ / ".config");
    Fijar("XDG_CACHE_HOME", Carpeta_ / ".cache");
    Fijar("XDG_DATA_HOME", Carpeta_ / ".local/share");
    Fijar("XDG_STATE_HOME", Carpeta_ / ".local/state");
    // Private, as the session's runtime folder must be; mkdtemp made the home so.
    Fijar("XDG_RUNTIME_DIR", Carpeta_);
    Fijar("FONTCONFIG_FILE", VELMARAS_FUENTES);
    // No session bus but the one tests/ui/ConBusDeAccesibilidad.sh starts for the tests that
    // need it: not the user's, and none that libdbus would start for the display through
    // dbus-launch, which outlives the test where dbus-x11 is installed and, where it is not,
    // leaves libdbus's attempt allocated at exit.
    if (std::getenv("VELMARAS_CON_BUS") == nullptr) Fijar("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  }
  CasaPropia(const CasaPropia&) = delete;
  CasaPropia& operator=(const CasaPropia&) = delete;
  // A death test's child ends through here too, while its parent still runs in the home.
  ~CasaPropia() {
    if (Carpeta_.empty() || ::getpid() != Creador_) return;
    std::error_code error;
    std::filesystem::remove_all(Carpeta_, error);
  }

 private:
  static void Fijar(const char* VariableAux, const std::filesystem::path& ValorAux) {
    ::setenv(VariableAux, ValorAux.c_str(), 1);
  }

  pid_t Creador_ = ::getpid();
  std::filesystem::path Carpeta_;
};

const CasaPropia Casa;

}  // namespace
