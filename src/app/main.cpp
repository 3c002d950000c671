#include <QApplication>

#include "app/CKorviApp.h"
#include "app/QtTranslations.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    korvi::LoadQtTranslations();  // without the files Qt's dialogs stay in English
    korvi::CKorviApp app;
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (!app.InitInstance(arguments)) return 1;
    return QApplication::exec();
}
