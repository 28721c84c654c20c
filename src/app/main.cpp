#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessarine");
    QApplication::setQuitOnLastWindowClosed(false);
    return 0;
}
