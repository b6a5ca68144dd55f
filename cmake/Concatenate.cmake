# Writes the files PARTS, one after the other, into OUT.
#   cmake -DOUT=file -DPARTS=a,b -P Concatenate.cmake
string(REPLACE "," ";" parts "${PARTS}")
file(WRITE ${OUT} "")
foreach(part ${parts})
    file(READ ${part} text)
    file(APPEND ${OUT} "${text}")
endforeach()
