#pragma once
#include <QLabel>
#include <QStatusBar>

// The status bar of the main window: it shows the current return and is
// also where other windows read the current taxpayer back.
class BarraEstado : public QStatusBar {
    Q_OBJECT
    Q_PROPERTY(QString numdoc READ numdoc WRITE setNumdoc)
    Q_PROPERTY(QString razonsocial READ razonsocial WRITE setRazonsocial)
    Q_PROPERTY(QString periodo_ejercicio READ periodo_ejercicio WRITE setPeriodo_ejercicio)
    Q_PROPERTY(QString formulario READ formulario WRITE setFormulario)
    Q_PROPERTY(QString semana READ semana WRITE setSemana)
    Q_PROPERTY(int esruc READ esruc WRITE setEsruc)
public:
    explicit BarraEstado(QWidget* parent = nullptr);
    ~BarraEstado() override;

    // The main window's bar; a bar without a window when there is none.
    static BarraEstado* Principal();

    QString numdoc() const { return numdoc_->text(); }
    QString razonsocial() const { return razonsocial_->text(); }
    QString periodo_ejercicio() const { return periodo_->text(); }
    QString formulario() const { return formulario_->text(); }
    QString semana() const { return semana_; }
    int esruc() const { return esruc_; }
    void setNumdoc(const QString& s) { numdoc_->setText(s); }
    void setRazonsocial(const QString& s) { razonsocial_->setText(s); }
    void setPeriodo_ejercicio(const QString& s) { periodo_->setText(s); }
    void setFormulario(const QString& s) { formulario_->setText(s); }
    void setSemana(const QString& s) { semana_ = s; }
    void setEsruc(int v) { esruc_ = v; }

private:
    QLabel* Campo(const char* nombre, int ancho, int estirar);
    QLabel* numdoc_;
    QLabel* razonsocial_;
    QLabel* periodo_;
    QLabel* formulario_;
    QString semana_;
    int esruc_ = 1;
};

// Shows the current taxpayer, year and form code in the main window's bar.
void MuestraContribuyente(const QString& sRuc, const QString& sNombre, bool marcaRuc = true);
