// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/Assets.h"

#include <QFile>

namespace quintavo {

bool PicturesLinked() { return QFile::exists(QStringLiteral(":/app/icon.png")); }

}  // namespace quintavo
