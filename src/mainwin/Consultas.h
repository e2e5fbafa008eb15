#pragma once
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "Grilla.h"
#include "Ventanas.h"

// Read-only look-up of banks (iOpcionMenu 1), countries (2) or UIT values (3).
class FrmConsultas : public Ventana {
    Q_OBJECT
public:
    explicit FrmConsultas(QWidget* parent = nullptr);
    void Form_Load() override;
    int Filas() const { return grdBancos->Filas(); }
    QString Texto(int fila, int columna) const;

    Grilla* grdBancos;
    QPushButton* CmdSalir;
};

// The consistency list: the validation message file as written, each line
// wrapped at the list's width; "&Aceptar" records the acceptance in
// sRespuesta and is the only way out.
class FrmConsist : public Ventana {
    Q_OBJECT
public:
    explicit FrmConsist(QWidget* parent = nullptr);
    void Form_Load() override;
    void reject() override {}  // no close box, no Escape

    QPlainTextEdit* TxtPreliminar;
    QPushButton* cmdImprimir;
    QPushButton* CmdGrabar;
};

// The about box.
class frmAcercade : public Ventana {
    Q_OBJECT
public:
    explicit frmAcercade(QWidget* parent = nullptr);
    void Form_Load() override;

    QLabel* txtVersion;
    QLabel* Text1;
    QLabel* Text2;
    QLabel* Text3;
    QPushButton* cmdAceptar;
};

// The advice shown before a return is started or opened.
class Dialog_Inicial : public Ventana {
    Q_OBJECT
public:
    explicit Dialog_Inicial(QWidget* parent = nullptr);
    void Form_Load() override;

    QLabel* Label1;
    QPushButton* OKButton;
};

namespace ConsultasMorvel {
struct Modo {
    const char* titulo;
    const char* sql;
    const char* col0;
    const char* col1;
};
// The look-up of a mode (1, 2 or 3); nullptr for any other.
const Modo* ModoConsulta(int modo);
}  // namespace ConsultasMorvel
