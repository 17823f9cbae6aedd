#include "app/selectors/importmodelselectorwidget.h"

ImportModelSelectorWidget::ImportModelSelectorWidget(QWidget *parent)
    : QDialog(parent)
{
}

void ImportModelSelectorWidget::chooseFile(const QString &path, const QString &, const QString &, bool)
{
    emit fileChosen(path);
}
