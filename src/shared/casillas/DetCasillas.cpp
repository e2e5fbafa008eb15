#include "DetCasillas.h"

MatrizCasillas aDetCasillas;
MatrizCasillas aDetCasillas2;
