#pragma once
#include <QSqlDatabase>
#include <QWidget>

class QComboBox;

// The ubigeo picker: department, province and district lists fed from the
// parameter rows (PARAM 030 departments by two digits, 031 provinces by four,
// 001 districts by six; each name at the start of Funcion). Choosing a
// department fills its provinces, a province its districts.
//
// Properties the ubigeo dialog reads and writes (texts):
//   codigoubigeo       the six-digit district code picked ("" when no
//                      district is picked); setting it selects the three
//                      lists, an unknown or empty code clears them;
//   descripcionubigeo  "DEPARTMENT-PROVINCE-DISTRICT" of the picked code;
//   selamazonia, selfrontera, regionamazonia, zonafrontera, mensajeerror,
//   titulomensajeerror: kept as set. The parameter rows of this edition carry
//   no zone marks, so the lists always offer every ubigeo.
class UbigeoZOV : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString codigoubigeo READ codigoubigeo WRITE setCodigoubigeo NOTIFY Cambio)
    Q_PROPERTY(QString descripcionubigeo READ descripcionubigeo)
    Q_PROPERTY(QString selamazonia MEMBER selamazonia)
    Q_PROPERTY(QString selfrontera MEMBER selfrontera)
    Q_PROPERTY(QString regionamazonia MEMBER regionamazonia)
    Q_PROPERTY(QString zonafrontera MEMBER zonafrontera)
    Q_PROPERTY(QString mensajeerror MEMBER mensajeerror)
    Q_PROPERTY(QString titulomensajeerror MEMBER titulomensajeerror)
public:
    explicit UbigeoZOV(QWidget* parent = nullptr);

    // Reads the departments from this connection (call before use).
    void FijaBase(const QSqlDatabase& db);

    QString codigoubigeo() const;
    void setCodigoubigeo(const QString& codigo);
    QString descripcionubigeo() const;

    QString selamazonia, selfrontera, regionamazonia, zonafrontera, mensajeerror, titulomensajeerror;

    QComboBox* Lista(int nivel) const;  // 0 department, 1 province, 2 district

signals:
    void Cambio();

private:
    // Fills a list with the rows of `numero` whose code has `largo`
    // characters and begins with `prefijo`.
    void Llena(int nivel, const QString& prefijo);
    void Elige(int nivel, const QString& codigo);
    QSqlDatabase db_;
    QComboBox* listas_[3];
};
