#include <QApplication>

#include "app/CKorviApp.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    korvi::CKorviApp app;
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (!app.InitInstance(arguments)) return 1;
    return QApplication::exec();
}
