#include "external/FTPs.h"

#include "platform/Error.h"

namespace bv {

TFTPing::TFTPing(QWidget* parent)
    : ModelessDialog(parent, QStringLiteral("TFTPing"), QStringLiteral("Change FTP program")) {}

} // namespace bv

namespace bv {
QString FtpProgram;
void LaunchFTP() {
    throw Error(QStringLiteral("This command is not available yet"));
}
} // namespace bv
