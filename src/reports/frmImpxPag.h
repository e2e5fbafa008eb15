#pragma once
#include "Ventanas.h"

class QLineEdit;
class QTextEdit;
class QPushButton;

// Asks which sheets of a freshly written report the viewer shows.
class frmImpxPag : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Tag MEMBER Tag)
public:
    explicit frmImpxPag(QWidget* parent = nullptr);
    void Form_Load() override;

    QString Tag;  // the report file name
    QLineEdit* txtTotPaginas = nullptr;
    QLineEdit* txtPagDesde = nullptr;
    QLineEdit* txtPagHasta = nullptr;

    void cmdAccion_Click(int indice);
    // The key filter of the two page boxes: true when the key passes.
    static bool TeclaPermitida(QChar c);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QTextEdit* Text1_ = nullptr;
    QPushButton* cmdAccion_[2] = {nullptr, nullptr};
};
