// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// Writes the program's XPM icon as a PNG of the same pixels, transparency included, for the
// icon theme, which wants PNG at a fixed size.
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("uso: velmaras_xpm_a_png ICONO.xpm ICONO.png\n", stderr);
    return 2;
  }
  const QImage imagen(QString::fromLocal8Bit(argv[1]), "XPM");
  if (imagen.isNull() || !imagen.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "velmaras_xpm_a_png: no se pudo convertir %s en %s\n", argv[1], argv[2]);
    return 1;
  }
  return 0;
}
