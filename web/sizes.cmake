# Writes sizes.json into DIR: the bytes of each of FILES, which the page's loading bar counts
# against (a host that compresses them sends other numbers).
set(json "{")
set(separator "")
foreach(name ${FILES})
  file(SIZE "${DIR}/${name}" bytes)
  string(APPEND json "${separator}\"${name}\": ${bytes}")
  set(separator ", ")
endforeach()
file(WRITE "${DIR}/sizes.json" "${json}}\n")
