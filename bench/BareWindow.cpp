// The smallest Qt Widgets program that shows what a launcher's window shows at its simplest: a
// title, two buttons and a label.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Game: found, not built"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("Build"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("Play"), &window));
    window.show();
    return QApplication::exec();
}
