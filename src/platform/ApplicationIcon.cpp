#include "ApplicationIcon.h"

namespace Platform {

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/vemarill/icons/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace Platform
