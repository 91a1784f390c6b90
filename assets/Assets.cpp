#include "assets/Assets.h"

#include <QFile>

namespace quintavo {

bool PicturesLinked() { return QFile::exists(QStringLiteral(":/app/icon.png")); }

}  // namespace quintavo
