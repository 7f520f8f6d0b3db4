# Each trap's run prints its handler call; the parent prints the last line
# only when every run ended with status 9.
set(KAVMOR_FORTRAN_PROPERTIES PASS_REGULAR_EXPRESSION
    "handler called 8 131.*handler called 8 129.*handler called 8 131.*all traps ended with status 9")
