#pragma once
#include <QStatusBar>

class QLabel;

// The main window's status bar. It shows the current return (RUC, name,
// exercise, form code) and is also where the current taxpayer is kept: other
// windows read numdoc and razonsocial back from it. The main window makes its
// bar the principal one; ActualizaBarra writes to that one.
class BarradeEstadoZOV : public QStatusBar {
    Q_OBJECT
    Q_PROPERTY(int esruc READ esruc WRITE setEsruc)
    Q_PROPERTY(QString numdoc READ numdoc WRITE setNumdoc)
    Q_PROPERTY(QString razonsocial READ razonsocial WRITE setRazonsocial)
    Q_PROPERTY(QString periodo_ejercicio READ periodo_ejercicio WRITE setPeriodo_ejercicio)
    Q_PROPERTY(QString formulario READ formulario WRITE setFormulario)
    Q_PROPERTY(QString semana READ semana WRITE setSemana)
public:
    explicit BarradeEstadoZOV(QWidget* parent = nullptr);
    ~BarradeEstadoZOV() override;

    int esruc() const { return esruc_; }
    QString numdoc() const { return numdoc_; }
    QString razonsocial() const { return razonsocial_; }
    QString periodo_ejercicio() const { return periodo_; }
    QString formulario() const { return formulario_; }
    QString semana() const { return semana_; }
    void setEsruc(int v);
    void setNumdoc(const QString& v);
    void setRazonsocial(const QString& v);
    void setPeriodo_ejercicio(const QString& v);
    void setFormulario(const QString& v);
    void setSemana(const QString& v);

    // The bar of the main window (nullptr while there is none).
    static BarradeEstadoZOV* Principal();
    void HazPrincipal();

private:
    void Muestra();
    int esruc_ = 1;
    QString numdoc_, razonsocial_, periodo_, formulario_, semana_;
    QLabel* etiquetas_[4];
};
